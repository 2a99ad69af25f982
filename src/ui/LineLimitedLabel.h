#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "kit/ColorToken.h"
#include "kit/TextStyle.h"

namespace orvane {

// Plain text in a theme style and colour, wrapped at word boundaries onto at
// most `maxLines` lines (fewer when it is given less height). When more text
// follows, the last shown line ends in an ellipsis, so no line is ever cut
// through its glyphs. The lines sit vertically centred in the label.
class LineLimitedLabel : public QWidget {
    Q_OBJECT
public:
    LineLimitedLabel(TextStyle style, ColorToken color, int maxLines, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    // Qt::AlignLeft (the default), Qt::AlignHCenter or Qt::AlignRight.
    void setHorizontalAlignment(Qt::Alignment alignment);
    void setColorToken(ColorToken color);

    // The lines shown at `width` when up to `lineCount` fit, ellipsis applied.
    QStringList linesFor(int width, int lineCount) const;
    // The lines shown at the label's current size.
    QStringList visibleLines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int linesThatFit() const;

    QString text_;
    int maxLines_;
    ColorToken color_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

}  // namespace orvane
