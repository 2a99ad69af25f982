#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace orvane {

// The editor sheet's multi-line body field: plain text on bgInset, padded by
// 6 and clipped to the kit's cut-corner outline (corner 5, no inset).
class NoteBodyEditor : public QWidget {
    Q_OBJECT
public:
    explicit NoteBodyEditor(QWidget* parent = nullptr);

    QPlainTextEdit* field() const { return field_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* field_;
};

}  // namespace orvane
