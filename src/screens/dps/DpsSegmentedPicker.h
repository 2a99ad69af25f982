#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;

namespace orvane {

class OrvaneButton;

// A row of checkable buttons of which one is on, the chosen one drawn as
// primary. The title is the accessible name; no text shows it.
class DpsSegmentedPicker : public QWidget {
    Q_OBJECT
public:
    DpsSegmentedPicker(const QString& title, const QStringList& segments, int current, QWidget* parent = nullptr);

    int current() const { return current_; }
    // Changes the selection without emitting.
    void setCurrent(int index);
    QStringList segments() const;
    OrvaneButton* segment(int index) const;

Q_SIGNALS:
    void chosen(int index);

private:
    void paintSegments();

    QButtonGroup* group_;
    int current_;
};

}  // namespace orvane
