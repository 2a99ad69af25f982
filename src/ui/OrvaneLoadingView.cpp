/*
 * Lays out a spinner beside a wrapped title and an optional message, once, in the constructor.
 */
#include "ui/OrvaneLoadingView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/OrvaneSpinner.h"
#include "ui/PlainLabel.h"

namespace orvane {

OrvaneLoadingView::OrvaneLoadingView(const QString& title, const QString& message, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // Top alignment keeps the spinner beside the first line when the texts wrap.
    row->addWidget(new OrvaneSpinner(this), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* titleLabel = new PlainLabel(title, TextStyle::bodyEmphasis, ColorToken::textPrimary, this);
    titleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    // An empty message gets no label, so no spacing is left under the title.
    if (!message.isEmpty()) {
        auto* messageLabel = new PlainLabel(message, TextStyle::secondary, ColorToken::textSecondary, this);
        messageLabel->setWordWrap(true);
        texts->addWidget(messageLabel);
    }
    // The stretch gives the texts the spare width.
    row->addLayout(texts, 1);
    contentLayout()->addLayout(row);
    setAccessibleName(tr("Loading: ") + title);
}

}  // namespace orvane
