#pragma once

#include <QDir>
#include <QStringList>

namespace orvane {

// Renders every interface-kit component in each of its states, in the dark
// and the light appearance, to one PNG file per component family.
class GalleryRenderer {
public:
    explicit GalleryRenderer(QDir outputDirectory);

    // The files written; throws std::runtime_error when one cannot be saved.
    QStringList renderAll();

private:
    void renderFamily(const QString& name, bool dark, QWidget* (*build)(bool dark));

    QDir output_;
    QStringList written_;
};

}  // namespace orvane
