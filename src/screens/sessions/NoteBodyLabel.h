#pragma once

#include <QString>
#include <QWidget>

#include "kit/ColorToken.h"

namespace orvane {

// A note's body as plain text, wrapped to at most `maxLines` lines; the last
// shown line is elided when more follows. No character is read as markup.
class NoteBodyLabel : public QWidget {
    Q_OBJECT
public:
    explicit NoteBodyLabel(const QString& text, int maxLines = 4, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    // textSecondary unless set; parchment surfaces use their own muted ink.
    void setColorToken(ColorToken color);
    // The lines shown at the current width, elision applied.
    QStringList visibleLines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList linesFor(int width) const;

    QString text_;
    int maxLines_;
    ColorToken color_ = ColorToken::textSecondary;
};

}  // namespace orvane
