#pragma once

#include <QWidget>

#include <vector>

class QAbstractButton;

namespace orvane {

class OrvaneButton;

// A labelled row of compact segments, one chosen at a time.
class CodexSegmentedPicker : public QWidget {
    Q_OBJECT
public:
    CodexSegmentedPicker(const QString& label, const QStringList& segments, int current, QWidget* parent = nullptr);

    int current() const { return current_; }
    // Chooses a segment without announcing it.
    void setCurrent(int index);
    const std::vector<OrvaneButton*>& segments() const { return segments_; }

Q_SIGNALS:
    void chosen(int index);

private:
    std::vector<OrvaneButton*> segments_;
    int current_ = 0;
};

}  // namespace orvane
