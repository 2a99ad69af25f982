#pragma once

#include <optional>

#include <QWidget>

#include "kit/ColorToken.h"

class QPlainTextEdit;

namespace orvane {

// The editor sheet's multi-line body field: plain text on bgInset, padded and
// clipped to the kit's cut-corner outline (by default corner 5, padding 6, no
// keyline; a sheet on a panel of nearly the inset's colour adds one).
class NoteBodyEditor : public QWidget {
    Q_OBJECT
public:
    struct Look {
        double cornerCut = 5;
        int padding = 6;
        std::optional<ColorToken> keyline;
    };

    explicit NoteBodyEditor(QWidget* parent = nullptr);
    NoteBodyEditor(const Look& look, QWidget* parent);

    QPlainTextEdit* field() const { return field_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Look look_;
    QPlainTextEdit* field_;
};

}  // namespace orvane
