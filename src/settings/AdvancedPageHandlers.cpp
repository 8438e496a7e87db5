#include "settings/SettingsHandlers.h"
#include "settings/SettingsPages.h"
#include "settings/ValueBindings.h"
#include "settings/WindowSettings.h"

#include "app/SliderHUD.h"
#include "model/Properties.h"

#include <QComboBox>
#include <QStackedWidget>

// Advanced page handlers that do more than store their control's value.
namespace SettingsHandlers {

namespace {

// The selector's row shows its page of AdvancedPanel at that page's height,
// the same table MainWindow::checkHoogte reads. It neither reads nor writes
// the item, so it turns the page also during a load.
bool advancedPageSelectorChange(WindowSettings &window, QWidget *control, EventArgs &)
{
    auto *selector = qobject_cast<QComboBox *>(control);
    const SettingsPages::AdvancedPage *page =
        selector ? SettingsPages::advancedPage(selector->currentIndex()) : nullptr;
    if (!page)
        return false;
    if (auto *panel = qobject_cast<QStackedWidget *>(window.find(QStringLiteral("AdvancedPanel"))))
        panel->setCurrentIndex(page->page);
    window.ResizeWindow(SettingsPages::kWindowWidth, page->height);
    return false;
}

// The minimum and maximum quantizer never cross: the moved slider stops one
// step past the other (its range may hold it level with it), the other stays.
struct QuantizerBound {
    const char *control;
    const char *other;
    bool lower;
};
constexpr QuantizerBound kQuantizerBounds[] = {
    {"Convert_AdvancedQmin", "Convert_AdvancedQmax", true},
    {"Convert_AdvancedQmax", "Convert_AdvancedQmin", false},
};

void keepQuantizerOrder(const QuantizerBound &bound, WindowSettings &window, QWidget *control)
{
    if (Properties::dontChange)
        return;
    auto *moved = qobject_cast<SliderHUDBase *>(control);
    auto *other = qobject_cast<SliderHUDBase *>(window.find(QString::fromLatin1(bound.other)));
    if (!moved || !other)
        return;
    const qint64 upper = bound.lower ? other->value() : moved->value();
    const qint64 lower = bound.lower ? moved->value() : other->value();
    if (upper + 1 <= lower)
        moved->setValue(bound.lower ? upper - 1 : lower + 1);  // re-enters and stores the bound
    ValueBindings::storeControl(moved);
}

} // namespace

void installAdvancedPageHandlers(Registry &registry)
{
    registry.add(QStringLiteral("AdvancedPageSelector_Change"), advancedPageSelectorChange);
    for (const QuantizerBound &bound : kQuantizerBounds)
        registry.add(QString::fromLatin1(bound.control) + QStringLiteral("_valueChanged"),
                     [&bound](WindowSettings &w, QWidget *c, EventArgs &) {
                         keepQuantizerOrder(bound, w, c);
                         return false;
                     });
}

} // namespace SettingsHandlers
