/*
 * Draws the filters panel in four pictures, one for each mix of dark or light and default or
 * chosen, and saves them as PNG files. Every round builds its own filters, window and panel, so no
 * choice carries over. The choices are set before the panel is built over them, and the window is
 * shown off screen and its events handled before the picture is taken.
 */
#include "AttemptFiltersGallery.h"

#include <QApplication>
#include <QPainter>

#include <cstdio>

#include "features/attempts/AttemptFilters.h"
#include "screens/attempts/AttemptFiltersPanel.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

class AttemptFiltersBackdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

}  // namespace

void renderAttemptFilters(const QDir& out) {
    for (const bool dark : {true, false}) {
        for (const bool chosen : {false, true}) {
            AttemptFilters filters(EncounterCatalog::bundled());
            if (chosen) {
                filters.selectedEncounterSlug.set(std::string("fortis-colosseum"));
                filters.selectedOutcome.set(AttemptOutcome::inProgress);
                filters.selectedDateRange.set(AttemptDateRange::last30Days);
            }
            AttemptFiltersBackdrop window;
            OrvaneTheme::applyScheme(&window, dark);
            // The window owns the panel through Qt's parent link. The filters are declared before
            // the window, so the panel is destroyed while they still exist.
            auto* panel = new AttemptFiltersPanel(filters, &window);
            // Widens a narrow panel to 760 and leaves its height alone: a hint of 600 by 120
            // becomes 760 by 120, in a window of 800 by 152.
            const QSize size = panel->sizeHint().expandedTo(QSize(760, 0));
            window.resize(size.width() + 40, size.height() + 32);
            panel->setGeometry(20, 16, size.width(), size.height());
            // Must be set before show(), or the window would appear on the desktop.
            window.setAttribute(Qt::WA_DontShowOnScreen);
            window.show();
            QApplication::processEvents();
            const QString file = out.filePath(QStringLiteral("attempt-filters-") +
                                              (chosen ? QStringLiteral("chosen") : QStringLiteral("default")) +
                                              (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
            window.grab().save(file);
            std::printf("%s\n", qPrintable(file));
        }
    }
}

}  // namespace orvane
