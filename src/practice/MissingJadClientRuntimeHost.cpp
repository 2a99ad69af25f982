/*
 * Fills the page's area with a plain widget whose centred, wrapping label shows the message; the
 * seed goes unused, as no page is started.
 */
#include "practice/MissingJadClientRuntimeHost.h"

#include <QVBoxLayout>

#include "ui/PlainLabel.h"

namespace orvane {

QWidget* MissingJadClientRuntimeHost::makeRuntimeView(std::uint64_t, QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("tools.practice.jadClientRuntime"));
    auto* layout = new QVBoxLayout(view);
    auto* label = new PlainLabel(QString::fromUtf8(message), TextStyle::body, ColorToken::textSecondary, view);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
    return view;
}

}  // namespace orvane
