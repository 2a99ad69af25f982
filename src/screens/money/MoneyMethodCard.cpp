/*
 * Builds one money-making method as a live widget: the constructor lays the rows into the panel's
 * content layout once, reading its own copy of the ranked method, and nothing here updates them
 * afterwards. Parts that depend on the data, such as the Ironman label, the session length and the
 * personal rate, are created only when the method has them. Mouse and key events then end in
 * activated(), which leaves the response to whoever is connected. Dimming lives only in the
 * widget's graphics effect, and opacity() reads it back from there.
 */
#include "screens/money/MoneyMethodCard.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "features/money/MoneyMakingPageText.h"
#include "features/money/MoneyMakingToolModel.h"
#include "records/facts/FactSource.h"
#include "records/money/MoneyMethodDerivedValues.h"
#include "screens/money/MoneyIntensityBadge.h"
#include "screens/wiki/WikiOpenButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SourceBadge.h"

namespace orvane {
namespace {

QString cardQt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The parameter is moved into ranked_, so the body must read the member and never `ranked`.
MoneyMethodCard::MoneyMethodCard(MoneyMakingToolModel& model, RankedMoneyMethod ranked, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent), ranked_(std::move(ranked)) {
    setObjectName(QStringLiteral("money-card-") + cardQt(ranked_.method.slug));
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the card but a click does not take the focus; keyPressEvent() depends on that
    // focus.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(cardQt(ranked_.method.name));
    setAccessibleDescription(QStringLiteral("Opens method detail"));
    const auto& method = ranked_.method;
    auto* column = contentLayout();
    column->setSpacing(12);

    auto* title = new QHBoxLayout;
    title->setSpacing(12);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* name = new PlainLabel(cardQt(method.name), TextStyle::bodyEmphasis, ColorToken::textPrimary);
    name->setWordWrap(true);
    names->addWidget(name);
    auto* band = new PlainLabel(cardQt(MoneyMakingPageText::bandText(method.gpHrLow, method.gpHrHigh)),
                                OrvaneTheme::digitsFont(TextStyle::caption), ColorToken::accentMoss);
    band->setObjectName(QStringLiteral("money-card-band"));
    names->addWidget(band);
    // The stretch gives the names all spare width, so a long name wraps while the badges stay at
    // the right edge.
    title->addLayout(names, 1);
    title->addSpacing(12);
    auto* badges = new QHBoxLayout;
    badges->setSpacing(4);
    badges->addWidget(new MoneyIntensityBadge(method.intensity));
    if (method.ironmanOk) {
        badges->addWidget(new PlainLabel(QStringLiteral("Ironman OK"), TextStyle::caption, ColorToken::textSecondary));
    }
    title->addLayout(badges);
    // Keeps the badges level with the name's first line when the name wraps.
    title->setAlignment(badges, Qt::AlignTop);
    column->addLayout(title);

    auto* category = new QHBoxLayout;
    category->setSpacing(8);
    category->addWidget(new PlainLabel(cardQt(MoneyMakingPageText::categoryLabel(method.category)), TextStyle::caption,
                                       ColorToken::textSecondary));
    if (const auto length = MoneyMakingPageText::sessionLengthText(method.estMinutes)) {
        category->addWidget(new PlainLabel(cardQt(*length), TextStyle::caption, ColorToken::textSecondary));
    }
    category->addStretch(1);
    column->addLayout(category);

    const auto eligibility = MoneyMakingPageText::eligibility(ranked_);
    // Either a titled list of shortfalls or one line of text, never both. That line is moss only
    // for a met method; other kinds stay in the secondary colour.
    if (eligibility.kind == MoneyMethodEligibilityText::Kind::missing) {
        auto* missing = new QVBoxLayout;
        missing->setSpacing(4);
        missing->addWidget(new PlainLabel(QStringLiteral("Missing"), TextStyle::caption, ColorToken::accentClay));
        for (const auto& shortfall : eligibility.shortfalls) {
            auto* line = new PlainLabel(cardQt(shortfall), TextStyle::caption, ColorToken::textSecondary);
            line->setWordWrap(true);
            missing->addWidget(line);
        }
        column->addLayout(missing);
    } else {
        auto* line =
            new PlainLabel(cardQt(eligibility.text), TextStyle::caption,
                           eligibility.kind == MoneyMethodEligibilityText::Kind::met ? ColorToken::accentMoss
                                                                                     : ColorToken::textSecondary);
        line->setObjectName(QStringLiteral("money-card-eligibility"));
        line->setWordWrap(true);
        column->addWidget(line);
    }

    if (ranked_.personalSummary) {
        auto* personal = new QHBoxLayout;
        personal->setSpacing(4);
        personal->addWidget(new SourceBadge(FactSource::inferred));
        auto* line = new PlainLabel(cardQt(MoneyMakingPageText::personalLine(*ranked_.personalSummary)),
                                    TextStyle::caption, ColorToken::textSecondary);
        line->setObjectName(QStringLiteral("money-card-personal"));
        line->setWordWrap(true);
        // The stretch hands the line the width left beside the badge, so it wraps there.
        personal->addWidget(line, 1);
        column->addLayout(personal);
    }

    auto* wiki = new QHBoxLayout;
    wiki->addStretch(1);
    wiki->addWidget(new WikiOpenButton(model.wikiPageRequest(), method.name, method.wikiURL, QStringLiteral("Wiki"),
                                       OrvaneButtonRole::secondary, false));
    column->addLayout(wiki);

    // An eligible card gets no effect at all, which opacity() reports as 1.0. The widget owns the
    // effect once it is set.
    if (!ranked_.isEligible()) {
        auto* effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(MoneyMakingPageText::cardOpacity(ranked_));
        setGraphicsEffect(effect);
    }
}

double MoneyMethodCard::opacity() const {
    // The cast gives null both for no effect and for an effect of another type, and either counts
    // as fully opaque.
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(graphicsEffect());
    return effect != nullptr ? effect->opacity() : 1.0;
}

void MoneyMethodCard::mousePressEvent(QMouseEvent* event) {
    OrvanePanel::mousePressEvent(event);
    // Qt sends the release to the widget that accepted the press; left ignored, the press would
    // pass to the parent and mouseReleaseEvent() would not run.
    event->accept();
}

void MoneyMethodCard::mouseReleaseEvent(QMouseEvent* event) {
    OrvanePanel::mouseReleaseEvent(event);
    // Releasing outside the card cancels the press, and other buttons do nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT activated();
    }
}

void MoneyMethodCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT activated();
        return;
    }
    // Other keys go to the base class, so they can still travel on to the parent.
    OrvanePanel::keyPressEvent(event);
}

}  // namespace orvane
