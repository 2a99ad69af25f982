/*
 * Tests the app's own Qt controls by driving real widgets: clicking at chosen points, triggering
 * menu actions, resizing, and grabbing what they paint. Many tests compare a control that has been
 * through several changes with a new one, or with a plain Qt label, so that anything it remembers
 * between paints or layouts has to follow each change. Layout tests check exact positions where
 * sizes are fixed, and relations to the font's own measures where text is involved, because those
 * vary with the platform. Several need a shown window or a turn of the event loop before geometry
 * can be read.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>
#include <vector>
#include <memory>
#include <functional>

#include "ui/CompactScrollerStyle.h"
#include "ui/DropdownField.h"
#include "ui/InsetFieldStyle.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneParchmentCard.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneSidebarFooter.h"
#include "ui/OrvaneSidebarRow.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/WrappingRowLayout.h"

namespace orvane {
namespace {

TEST(ControlsTest, ButtonReactsOnlyInsideItsCutCornerPlate) {
    for (OrvaneButtonRole role : {OrvaneButtonRole::primary, OrvaneButtonRole::quiet}) {
        OrvaneButton button(QStringLiteral("Save"), role);
        // With a fixed size the points below are known to be in or out. (1, 1) and (118, 30) are
        // inside the 120 by 32 rectangle but in its cut corners, so the widget gets the mouse
        // event and has to refuse it.
        button.setFixedSize(120, 32);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(118, 30));
        EXPECT_EQ(clicked.count(), 0);
        // A quiet button without any plate drawn still takes clicks over the whole plate.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(60, 16));
        // Close to the corner but already on the plate, which keeps the dead area small.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, 4));
        EXPECT_EQ(clicked.count(), 2);
    }
}

TEST(ControlsTest, DisabledButtonIgnoresClicks) {
    OrvaneButton button(QStringLiteral("Delete"), OrvaneButtonRole::destructive);
    button.setFixedSize(120, 32);
    button.setEnabled(false);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // The centre of the plate, a point that does click on an enabled button, so the disabled state
    // is the only reason for the count of zero.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(60, 16));
    EXPECT_EQ(clicked.count(), 0);
}

TEST(ControlsTest, ButtonKeepsItsMinimumHeights) {
    // The last argument selects the lower of the two floors: 26 pixels when true, 32 when false.
    // Only the lower bound is checked, so a larger font may make a button taller.
    EXPECT_GE(OrvaneButton(QStringLiteral("A"), OrvaneButtonRole::primary, true).sizeHint().height(), 26);
    EXPECT_GE(OrvaneButton(QStringLiteral("A"), OrvaneButtonRole::primary, false).sizeHint().height(), 32);
}

TEST(ControlsTest, DropdownNamesItselfAndChecksOnlyTheSelection) {
    const QStringList options{QStringLiteral("Stab"), QStringLiteral("Slash"), QStringLiteral("Crush")};
    // Without a title the control still needs a name for screen readers and falls back to
    // "Selection"; the titled one below uses its title.
    OrvaneDropdown untitled({}, options, options[1]);
    EXPECT_EQ(untitled.accessibleName(), QStringLiteral("Selection"));
    QMenu menu;
    untitled.populateMenu(menu);
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_FALSE(actions[0]->isChecked());
    EXPECT_TRUE(actions[1]->isChecked());
    // The spy is attached after construction, so the count of one covers only the triggered
    // action. The signal carries the index, 2 for "Crush", not the label.
    QSignalSpy changed(&untitled, &OrvaneDropdown::selectionChanged);
    actions[2]->trigger();
    EXPECT_EQ(untitled.selection(), options[2]);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().front().toInt(), 2);

    // "Magic" is not among the options. The control keeps and shows it anyway, and the menu then
    // has no checked entry rather than falling back to the first one.
    OrvaneDropdown outside(QStringLiteral("Style"), options, QStringLiteral("Magic"));
    EXPECT_EQ(outside.accessibleName(), QStringLiteral("Style"));
    EXPECT_EQ(outside.selection(), QStringLiteral("Magic"));
    QMenu outsideMenu;
    outside.populateMenu(outsideMenu);
    const QList<QAction*> none = outsideMenu.actions();
    EXPECT_TRUE(std::none_of(none.begin(), none.end(), [](QAction* a) { return a->isChecked(); }));
}

TEST(ControlsTest, DropdownChecksOneOfTwoEqualLabels) {
    const QStringList options{QStringLiteral("None"), QStringLiteral("Max"), QStringLiteral("Max")};
    // The selection is given as text here, and "Max" matches two options; the first match, index
    // 1, is the one taken.
    OrvaneDropdown dropdown({}, options, options[1]);
    // Fills a new menu on each call, so the result shows the dropdown's state at that moment and
    // not the checks of an older menu.
    const auto checked = [&dropdown] {
        QMenu menu;
        dropdown.populateMenu(menu);
        QList<int> on;
        for (int i = 0; i < menu.actions().size(); ++i) {
            if (menu.actions()[i]->isChecked()) {
                on << i;
            }
        }
        return on;
    };
    EXPECT_EQ(checked(), QList<int>{1});
    // The label does not change between index 1 and 2, so the control has to remember the index;
    // comparing texts would check both entries or the wrong one.
    dropdown.setSelectedIndex(2);
    EXPECT_EQ(checked(), QList<int>{2});
    EXPECT_EQ(dropdown.selection(), QStringLiteral("Max"));
    QMenu menu;
    dropdown.populateMenu(menu);
    // Picking the other "Max" from the menu must move the index back to 1 although the text stays
    // the same.
    menu.actions()[1]->trigger();
    EXPECT_EQ(dropdown.selectedIndex(), 1);
    EXPECT_EQ(checked(), QList<int>{1});
}

// The field keeps its well as a picture and its value's elided text: every
// paint after a change of value, size or look shows what a new field shows.
TEST(ControlsTest, ADropdownFieldPaintsWhatANewFieldPaintsAfterEachChange) {
    struct Look {
        QString text;
        QSize size;
        bool dark;
    };
    // Sets all three properties every time, so the kept and the fresh field get the same calls and
    // differ only in what came before.
    const auto drawn = [](DropdownField& field, const Look& look) {
        field.setText(look.text);
        field.resize(look.size);
        field.setPalette(OrvaneTheme::palette(look.dark));
        return field.grab().toImage();
    };
    // Neighbouring looks differ in the text alone, the size alone, both, and the scheme alone, so
    // each thing the field keeps has to be renewed for its own reason.
    const Look looks[] = {
        {QStringLiteral("No method tag"), {160, 30}, true},
        {QStringLiteral("Normal"), {160, 30}, true},
        {QStringLiteral("Normal"), {220, 34}, true},
        {QStringLiteral("A method tag far too long for the field"), {140, 30}, true},
        {QStringLiteral("A method tag far too long for the field"), {140, 30}, false},
    };
    DropdownField kept;
    QImage previous;
    for (const auto& look : looks) {
        SCOPED_TRACE(look.text.toStdString());
        DropdownField fresh;
        const QImage expected = drawn(fresh, look);
        const QImage actual = drawn(kept, look);
        EXPECT_EQ(actual, expected);
        // Shows that the step visibly changed the picture. Without this, a field that ignored a
        // change could pass if both looks happened to paint alike. The first round compares with a
        // null image.
        EXPECT_NE(actual, previous);
        previous = actual;
    }
}

TEST(ControlsTest, SidebarRowPlateExcludesItsCutCorners) {
    OrvaneSidebarRow row(QStringLiteral("Today"), std::nullopt, QStringLiteral("sparkles"), true);
    row.resize(220, row.height());
    // (2, 2) lies inside the row's rectangle but in the cut corner, while the middle of the row is
    // on the plate.
    EXPECT_FALSE(row.hitsPlate(QPoint(2, 2)));
    EXPECT_TRUE(row.hitsPlate(QPoint(110, row.height() / 2)));
}

TEST(ControlsTest, FooterTilesRunTheirOwnActionOnce) {
    int settings = 0;
    int codex = 0;
    OrvaneSidebarFooter footer;
    QObject::connect(&footer, &OrvaneSidebarFooter::settingsRequested, [&] { ++settings; });
    QObject::connect(&footer, &OrvaneSidebarFooter::codexRequested, [&] { ++codex; });
    footer.resize(260, 200);
    // The tiles are looked up by object name, so renaming them in the footer breaks this lookup;
    // the assertion then stops the test before a null pointer is used.
    auto* settingsTile = footer.findChild<QAbstractButton*>(QStringLiteral("footer-settings"));
    auto* codexTile = footer.findChild<QAbstractButton*>(QStringLiteral("footer-codex"));
    ASSERT_TRUE(settingsTile && codexTile);
    EXPECT_EQ(settingsTile->toolTip(), QStringLiteral("Open Settings"));
    settingsTile->click();
    codexTile->click();
    // Each count is exactly one, which rules out both a click that reaches the other tile's signal
    // and one that is reported twice.
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(codex, 1);
    const QStringList legend{QStringLiteral("Source: Public"), QStringLiteral("Source: Synced"),
                             QStringLiteral("Source: Manual")};
    for (const QString& name : legend) {
        // The legend entries are found by accessible name, whatever widget type draws them.
        const auto widgets = footer.findChildren<QWidget*>();
        EXPECT_TRUE(std::any_of(widgets.begin(), widgets.end(), [&](QWidget* w) {
            return w->accessibleName() == name;
        })) << name.toStdString();
    }
}

// A menu longer than the screen is tall, as the sessions' method tags are,
// keeps one column under the application style and scrolls, rather than
// spreading into columns that run off the screen's side.
TEST(ControlsTest, ALongMenuKeepsOneColumn) {
    // Declared before the menu so that it is destroyed after it: QWidget::setStyle does not take
    // ownership, and the menu must not outlive its style.
    CompactScrollerStyle style;
    QMenu menu;
    menu.setStyle(&style);
    // 300 entries are meant to be taller than any ordinary screen, which is when a menu may start
    // to split into columns.
    for (int i = 0; i < 300; ++i) {
        menu.addAction(QStringLiteral("Killing the Alchemical Hydra, run %1").arg(i));
    }
    menu.ensurePolished();
    ASSERT_GT(menu.sizeHint().height(), 0);
    const QList<QAction*> actions = menu.actions();
    // Every entry has to share the left edge of the first; an entry in a second column would have
    // a larger x.
    const int firstColumn = menu.actionGeometry(actions.front()).x();
    for (QAction* action : actions) {
        // Stops at the first entry out of line, as otherwise one wrong column could report
        // hundreds of failures.
        ASSERT_EQ(menu.actionGeometry(action).x(), firstColumn) << action->text().toStdString();
    }
}

// A styled spin box loses the platform's arrows; the sheets' field style
// draws its own in the secondary text colour on both step buttons.
TEST(ControlsTest, InsetSpinBoxesShowTheirStepArrows) {
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QWidget window;
        OrvaneTheme::applyScheme(&window, dark);
        auto* box = new QSpinBox(&window);
        box->setRange(1, 100);
        // 50 is well inside 1 to 100, so both steps are possible; at either end one button would
        // be disabled and could be drawn differently.
        box->setValue(50);
        box->setStyleSheet(InsetFieldStyle::sheet(dark));
        box->setGeometry(0, 0, 200, 36);
        window.resize(200, 36);
        const QImage image = box->grab().toImage();
        const QColor arrow = OrvaneTheme::color(ColorToken::textSecondary, dark);
        // Counts pixels near the arrow colour in the last 20 columns, where the step buttons are.
        // The differences of the three channels are added and must stay below 24: 7 off in each
        // gives 21 and counts, 8 off in each gives 24 and does not. This allows for softened
        // edges.
        const auto arrowPixels = [&](int top, int bottom) {
            int found = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = image.width() - 20; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    if (std::abs(pixel.red() - arrow.red()) + std::abs(pixel.green() - arrow.green()) +
                            std::abs(pixel.blue() - arrow.blue()) <
                        24) {
                        ++found;
                    }
                }
            }
            return found;
        };
        // The upper half holds the step-up arrow and the lower half the step-down one. They are
        // counted apart, so one large arrow cannot make up for a missing one.
        EXPECT_GE(arrowPixels(0, image.height() / 2), 6);
        EXPECT_GE(arrowPixels(image.height() / 2, image.height()), 6);
    }
}

// Controls wrap onto new lines at the width they get, each line's items in
// order, and the row asks for no more than its widest item.
TEST(ControlsTest, AWrappingRowBreaksWhereTheNextItemWouldNotFit) {
    QWidget row;
    // 10 is the gap between items on a line and 8 the gap between lines, as the sums below show.
    auto* layout = new WrappingRowLayout(10, 8, &row);
    QList<QWidget*> items;
    for (int i = 0; i < 5; ++i) {
        auto* item = new QWidget;
        // Four items of 60 and a last one of 90, so the widest item, which sets the minimum width,
        // is not the first.
        item->setFixedSize(i == 4 ? 90 : 60, 20);
        layout->addWidget(item);
        items << item;
    }
    EXPECT_EQ(layout->minimumSize().width(), 90);
    // The preferred size is everything on one line: 240 + 90 + 40 for the gaps, 370 wide and 20
    // high.
    EXPECT_EQ(layout->sizeHint(), QSize(4 * 60 + 90 + 4 * 10, 20));
    EXPECT_EQ(layout->heightForWidth(1000), 20);
    // At 150, two items take 60 + 10 + 60 = 130 and a third would need 200, so the lines hold two,
    // two and one. Three lines of 20 and two gaps of 8 make 76.
    EXPECT_EQ(layout->heightForWidth(150), 3 * 20 + 2 * 8);
    layout->setGeometry(QRect(0, 0, 150, 76));
    // The second item of a line starts at 60 + 10 = 70, and each line starts 20 + 8 = 28 below the
    // one before.
    const QList<QPoint> expected{{0, 0}, {70, 0}, {0, 28}, {70, 28}, {0, 56}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i]->geometry().topLeft(), expected[i]) << i;
    }
    auto* first = new QWidget;
    first->setFixedSize(60, 20);
    // Inserting at 0 has to put the item in front of the existing ones and make the row its
    // parent, since this widget was created without one.
    layout->insertWidget(0, first);
    EXPECT_EQ(layout->itemAt(0)->widget(), first);
    EXPECT_EQ(first->parentWidget(), &row);
}

// The detail at the right of a section header keeps to one line while the
// header has room for it, and wraps, right-aligned, only when it has not.
TEST(ControlsTest, SectionHeaderDetailWrapsOnlyWhenItMust) {
    const QString detail = QStringLiteral("Ranked from your recent attempts and drills");
    OrvaneSectionHeader header(QStringLiteral("Practice next"), detail);
    // Takes the last label as the detail, which depends on the order in which the header creates
    // its children; the assertion below guards that.
    auto* label = header.findChildren<QLabel*>().back();
    ASSERT_EQ(label->text(), detail);
    const int oneLine = label->fontMetrics().lineSpacing();

    // The header is given the height it asks for at this width, then shown, and the events are
    // processed so that the label has its final geometry before it is measured.
    header.resize(900, header.heightForWidth(900));
    header.show();
    QCoreApplication::processEvents();
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(detail));
    EXPECT_LT(label->height(), 2 * oneLine);

    const int narrow = 260;
    header.resize(narrow, header.heightForWidth(narrow));
    QCoreApplication::processEvents();
    EXPECT_LE(label->geometry().right(), narrow);
    // Checks that the text really needs two lines at the width the label got, and then that the
    // header is tall enough to show them without cutting any off.
    EXPECT_GE(label->heightForWidth(label->width()), 2 * oneLine);
    EXPECT_GE(header.height(), label->heightForWidth(label->width()));
}

// A short detail ("1 active") stays on one line in a panel as wide as a
// settings page, also when the header is made after the panel is shown.
TEST(ControlsTest, ShortSectionHeaderDetailKeepsToOneLine) {
    QWidget window;
    window.resize(700, 400);
    auto* column = new QVBoxLayout(&window);
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::raised, false, false, &window);
    column->addWidget(panel);
    column->addStretch(1);
    auto* body = new QWidget(panel);
    auto* box = new QVBoxLayout(body);
    panel->contentLayout()->addWidget(body);
    window.show();
    // The window has to be on screen with its first layout done before the header is added,
    // because the late arrival is the case under test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* header = new OrvaneSectionHeader(QStringLiteral("Profiles"), QStringLiteral("1 active"), {}, body);
    box->addWidget(header);
    // A second, wrapping label below the header makes the column's height depend on its width, as
    // it does on a real page.
    auto* note = new PlainLabel(QStringLiteral("Switch, rename, or archive local character profiles."),
                                TextStyle::caption, ColorToken::textSecondary, body);
    note->setWordWrap(true);
    box->addWidget(note);
    // Handling one layout request can post another for a parent, so a second turn lets the nested
    // panel, body and header settle.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto* label = header->findChildren<QLabel*>().back();
    ASSERT_EQ(label->text(), QStringLiteral("1 active"));
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->width();
    EXPECT_LT(label->height(), 2 * label->fontMetrics().lineSpacing());
}

// A wrapped label's height for a width follows every change that moves its
// lines, asked again and again as a page re-lays out: the same as a plain
// Qt label's after each step.
TEST(ControlsTest, AWrappedLabelsHeightFollowsItsTextFontAndMargins) {
    const QString longText = QStringLiteral("Best for you blends the guide midpoint with your median when you have "
                                            "three or more matched sessions, inferred from your own history.");
    PlainLabel label(longText, TextStyle::caption, ColorToken::textSecondary);
    // Given the same text, format and font as the label, so that any difference in height comes
    // from PlainLabel's own handling.
    QLabel reference(longText);
    reference.setTextFormat(Qt::PlainText);
    reference.setFont(label.font());
    // Applies the change through a QLabel reference. QLabel's setters are not virtual, so a
    // function of the same name in PlainLabel would not be called; the label has to notice changes
    // made through its base class.
    const auto both = [&](const std::function<void(QLabel&)>& change) {
        change(label);
        change(reference);
    };
    struct Step {
        const char* name;
        int width;
        std::function<void(QLabel&)> change;
    };
    // The steps build on each other and their order matters: widths come back after others were
    // asked for, and text, font and margins change while the width stays at 120, so a height
    // remembered by width alone would be wrong.
    const Step steps[] = {
        {"wrapping on", 300, [](QLabel& l) { l.setWordWrap(true); }},
        {"the same width again", 300, [](QLabel&) {}},
        {"narrower", 120, [](QLabel&) {}},
        {"wider", 900, [](QLabel&) {}},
        {"narrower again", 120, [](QLabel&) {}},
        {"a shorter text", 120, [](QLabel& l) { l.setText(QStringLiteral("Short")); }},
        {"the shorter text at an earlier width", 300, [](QLabel&) {}},
        {"the long text back", 120, [&](QLabel& l) { l.setText(longText); }},
        {"a larger font", 120, [](QLabel& l) { l.setFont(OrvaneTheme::font(TextStyle::screenTitle)); }},
        {"margins", 120, [](QLabel& l) { l.setContentsMargins(0, 10, 0, 10); }},
        {"a margin", 120, [](QLabel& l) { l.setMargin(6); }},
        {"an indent", 120, [](QLabel& l) { l.setIndent(40); }},
        {"wrapping off", 120, [](QLabel& l) { l.setWordWrap(false); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        both(step.change);
        EXPECT_EQ(label.heightForWidth(step.width), reference.heightForWidth(step.width));
        // Asks for the same width again on purpose: the second answer may come from what the first
        // call stored and has to be the same.
        EXPECT_EQ(label.heightForWidth(step.width), reference.heightForWidth(step.width));
    }
}

// Surfaces copy their plate from a picture of the last size and scheme: one
// resized or switched to the other scheme must look as one made that way.
TEST(ControlsTest, SurfacesRepaintedAfterAResizeOrSchemeChangeLookAsIfMadeSo) {
    struct Case {
        const char* what;
        // A function rather than a widget, because each comparison needs a surface that has not
        // been painted before.
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const std::vector<Case> cases{
        {"parchment card", [] { return std::make_unique<OrvaneParchmentCard>(); }},
        {"panel", [] { return std::make_unique<OrvanePanel>(OrvaneSurfaceRole::standard, false, false); }},
        {"selected panel", [] { return std::make_unique<OrvanePanel>(OrvaneSurfaceRole::raised, true, true); }},
    };
    // The second paint at a size is the one copied from a picture.
    const auto look = [](QWidget& widget, QSize size, bool dark) {
        widget.resize(size);
        OrvaneTheme::applyScheme(&widget, dark);
        // This image is thrown away; the paint is needed so that the next one finds a stored
        // picture to copy.
        widget.grab();
        return widget.grab().toImage();
    };
    for (const auto& entry : cases) {
        // One widget goes through all three looks, while each entry.make() below gives a new one
        // that has only seen the look it is compared in.
        auto changed = entry.make();
        const QImage light = look(*changed, {220, 90}, false);
        // The other scheme at the same size, then another size in that scheme.
        const QImage dark = look(*changed, {220, 90}, true);
        // If both schemes looked alike, a surface still showing its old picture would pass the
        // next comparison.
        EXPECT_NE(dark, light) << entry.what;
        EXPECT_EQ(dark, look(*entry.make(), {220, 90}, true)) << entry.what;
        EXPECT_EQ(look(*changed, {260, 120}, true), look(*entry.make(), {260, 120}, true)) << entry.what;
    }
}

}  // namespace
}  // namespace orvane
