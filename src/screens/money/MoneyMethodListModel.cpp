/*
 * Turns a list of ranked money methods into rows and ready-made card texts. setMethods stores the
 * methods and formats their texts through textsFor in one model reset, so painting a card needs no
 * formatting. The methods and texts sit in two vectors matched by row index. data serves the name,
 * a fixed description, the slug and the wiki URL by role; the other card texts are read through
 * texts().
 */
#include "screens/money/MoneyMethodListModel.h"

#include "features/money/MoneyMakingPageText.h"
#include "records/money/MoneyMethodDerivedValues.h"
#include "ui/QtText.h"

namespace orvane {

MoneyMethodCardTexts MoneyMethodListModel::textsFor(const RankedMoneyMethod& ranked) {
    const auto& method = ranked.method;
    MoneyMethodCardTexts texts;
    texts.name = toQString(method.name);
    texts.band = toQString(MoneyMakingPageText::bandText(method.gpHrLow, method.gpHrHigh));
    texts.intensity = toQString(label(method.intensity));
    texts.ironmanOk = method.ironmanOk;
    texts.category = toQString(MoneyMakingPageText::categoryLabel(method.category));
    if (const auto length = MoneyMakingPageText::sessionLengthText(method.estMinutes)) {
        texts.sessionLength = toQString(*length);
    }
    const auto eligibility = MoneyMakingPageText::eligibility(ranked);
    // Both flags stay false for a kind that is neither missing nor met, and the card then has just
    // the eligibility line.
    texts.missing = eligibility.kind == MoneyMethodEligibilityText::Kind::missing;
    texts.met = eligibility.kind == MoneyMethodEligibilityText::Kind::met;
    texts.eligibility = toQString(eligibility.text);
    for (const auto& shortfall : eligibility.shortfalls) {
        texts.shortfalls << toQString(shortfall);
    }
    if (ranked.personalSummary) {
        texts.personal = toQString(MoneyMakingPageText::personalLine(*ranked.personalSummary));
    }
    texts.opacity = MoneyMakingPageText::cardOpacity(ranked);
    return texts;
}

void MoneyMethodListModel::setMethods(std::vector<RankedMoneyMethod> methods) {
    // A reset makes attached views drop their selection and current row, so an equal list must not
    // cause one.
    if (methods == methods_) {
        return;
    }
    beginResetModel();
    methods_ = std::move(methods);
    texts_.clear();
    texts_.reserve(methods_.size());
    for (const auto& ranked : methods_) {
        texts_.push_back(textsFor(ranked));
    }
    endResetModel();
}

int MoneyMethodListModel::rowCount(const QModelIndex& parent) const {
    // A flat list has no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(methods_.size());
}

QVariant MoneyMethodListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return texts_[row].name;
        case Qt::AccessibleDescriptionRole:
            return QStringLiteral("Opens method detail");
        case slugRole:
            return toQString(methods_[row].method.slug);
        case wikiURLRole:
            return toQString(methods_[row].method.wikiURL);
        default:
            return {};
    }
}

}  // namespace orvane
