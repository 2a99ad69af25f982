#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>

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
    QStringList layOut(int width) const;

    QString text_;
    int maxLines_;
    ColorToken color_ = ColorToken::textSecondary;
    // The last widths laid out, with the font they were laid out in: a page
    // settling its layout asks the same few widths many times, and each
    // wrap is a shaping pass over the whole note.
    struct LaidOut {
        int width = -1;
        QStringList lines;
    };
    mutable QFont laidOutFont_;
    mutable std::array<LaidOut, 4> laidOut_;
    mutable std::size_t nextSlot_ = 0;
};

}  // namespace orvane
