#include "settings/PageHandlers.h"
#include "settings/SettingsHandlers.h"
#include "settings/SettingsPages.h"
#include "settings/ValueBindings.h"
#include "settings/WindowSettings.h"

#include "app/SliderHUD.h"
#include "model/Properties.h"
#include "platform/Framework.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>

#include <limits>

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

// Texts that stand for "no value". A rule rewrites the field's text to its
// placeholder when it is empty (emptyToo) or, from `fromLength` characters on,
// when its number lies outside low..high. It runs whatever the guard holds;
// the field's own TextChange stores what it set.
struct TextRule {
    const char *control;
    const char *event;  // "LostFocus" or "TextChange" (which then stores)
    const char *placeholder;
    bool emptyToo;
    int fromLength = 0;  // 0: no range test
    qint64 low = 0, high = 0;
};
constexpr TextRule kTextRules[] = {
    {"VideoGOPSize", "LostFocus", "Auto", true},
    {"VideoRCLookAhead", "LostFocus", "Auto", true},
    {"VideoMpegTSPMTStart", "TextChange", "-", false, 2, std::numeric_limits<qint64>::min(), 7936},
    {"VideoMpegTSPMTStart", "LostFocus", "-", true},
    {"VideoMpegTSStart_pid", "LostFocus", "-", true, 3, 256, 3840},
    {"VideoMpegTSPayloadSize", "LostFocus", "-", true},
    {"VideoMpegTSResendHeaders", "LostFocus", "-", true},
    {"Videompegtsmuxrate", "LostFocus", "-", true},
    {"VideoProresVendor", "TextChange", "-", true},
};

void applyTextRule(const TextRule &rule, QWidget *control)
{
    auto *field = qobject_cast<QLineEdit *>(control);
    if (!field)
        return;
    const QString text = field->text();
    bool replace = rule.emptyToo && text.isEmpty();
    if (rule.fromLength > 0 && text.size() >= rule.fromLength) {
        const double number = Val(text);
        replace = replace || number > double(rule.high) || number < double(rule.low);
    }
    if (replace && text != QLatin1String(rule.placeholder))
        field->setText(QString::fromLatin1(rule.placeholder));  // its TextChange stores
    if (QByteArray(rule.event) == "TextChange")
        ValueBindings::storeControl(control);
}

// A choice that moves another popup first: the x264 and x265 profiles pick the
// Video page's pixel format, ProRes "4444" its encoder. Only outside a load:
// during one the other popup would show what the record does not hold.
struct CoupledRow {
    const char *control;
    int row;
    const char *target;
    int targetRow;
};
constexpr CoupledRow kCoupledRows[] = {
    {"Videox264Profile", 5, "Convert_VideoPixFormat", 5},   // High422 -> YUV422p
    {"Videox264Profile", 6, "Convert_VideoPixFormat", 8},   // High444 -> YUV444p
    {"Videox265Profile", 4, "Convert_VideoPixFormat", 8},   // Main444-8 -> YUV444p
    {"Videox265Profile", 5, "Convert_VideoPixFormat", 8},
    {"Videox265Profile", 6, "Convert_VideoPixFormat", 8},
    {"Videox265Profile", 7, "Convert_VideoPixFormat", 4},   // Main10 -> YUV420p10le
    {"Videox265Profile", 9, "Convert_VideoPixFormat", 6},   // Main422-10 -> YUV422p10le
    {"Videox265Profile", 10, "Convert_VideoPixFormat", 6},
    {"Videox265Profile", 11, "Convert_VideoPixFormat", 9},  // Main444-10 -> YUV444p10le
    {"Videox265Profile", 12, "Convert_VideoPixFormat", 9},
    {"VideoProresProfile", 5, "VideoProresEncoder", 1},     // 4444 -> Prores_Tolvern
};

bool coupledChange(const char *control, WindowSettings &window, QWidget *popup)
{
    auto *box = qobject_cast<QComboBox *>(popup);
    if (box && !Properties::dontChange)
        for (const CoupledRow &c : kCoupledRows)
            if (QByteArray(c.control) == control && box->currentIndex() == c.row)
                if (auto *target = qobject_cast<QComboBox *>(window.find(QString::fromLatin1(c.target))))
                    target->setCurrentIndex(c.targetRow);  // its own handler stores it first
    ValueBindings::storeControl(popup);
    return false;
}

// The GOP multiplier and its label are usable only while the size is automatic.
void followGopAuto(WindowSettings &window)
{
    const auto *box = qobject_cast<QAbstractButton *>(window.find(QStringLiteral("Convert_AdvancedGOPAutoSet")));
    if (!box)
        return;
    for (const char *name : {"Convert_AdvancedGOPAutoMultiplier", "GroupText34"})
        if (QWidget *w = window.find(QString::fromLatin1(name)))
            w->setEnabled(box->isChecked());
}

// A timecode type writes its default start (semicolon: drop frame) before
// the type is stored; it replaces a typed start, also during a load.
bool timecodeTypeChange(WindowSettings &window, QWidget *control, EventArgs &)
{
    const auto *type = qobject_cast<QComboBox *>(control);
    if (auto *start = qobject_cast<QLineEdit *>(window.find(QStringLiteral("VideoTimeCodeStart"))))
        start->setText(type && type->currentIndex() == 0 ? QStringLiteral("09:57:00:00")
                                                         : QStringLiteral("09:57:00;00"));
    ValueBindings::storeControl(control);
    return false;
}

// Row 0 is the system's own AAC encoder; a build without it gets ffmpeg's (row 1)
// after a word to the user. Only a choice is refused, never a loaded record.
bool aacEncoderChange(WindowSettings &window, QWidget *control, EventArgs &)
{
    auto *popup = qobject_cast<QComboBox *>(control);
    if (Properties::dontChange || !popup)
        return false;
    if (popup->currentIndex() != 0 || Properties::hasAACAudioCoreSuppport) {
        ValueBindings::storeControl(control);
        return false;
    }
    const QString message =
        QStringLiteral("The installed FFmpeg version does not support Apple CoreAudio (hardware accelerated "
                       "encoding).\n\nThe FFmpeg native AAC encoder is used instead.");
    if (aacRefusalNotice)
        aacRefusalNotice(message);
    else
        QMessageBox::warning(&window, QString(), message);
    ValueBindings::assignSelected(ValueBindings::Record::Advanced, "EncodeOption_AudioAACEncoder", qint64(1));
    popup->setCurrentIndex(1);  // its change stores 1 again
    return false;
}

} // namespace

void installAdvancedPageHandlers(Registry &registry)
{
    for (const TextRule &rule : kTextRules)
        registry.add(QString::fromLatin1(rule.control) + u'_' + QLatin1String(rule.event),
                     [&rule](WindowSettings &, QWidget *c, EventArgs &) {
                         applyTextRule(rule, c);
                         return false;
                     });
    for (const char *control : {"Videox264Profile", "Videox265Profile", "VideoProresProfile"})
        registry.add(QString::fromLatin1(control) + QStringLiteral("_Change"),
                     [control](WindowSettings &w, QWidget *c, EventArgs &) { return coupledChange(control, w, c); });
    registry.add(QStringLiteral("Convert_AdvancedGOPAutoSet_Action"), [](WindowSettings &w, QWidget *c, EventArgs &) {
        followGopAuto(w);
        ValueBindings::storeControl(c);
        return false;
    });
    registry.add(QLatin1String(kBuiltPrefix) + QLatin1String("AdvancedPages"), [](WindowSettings &w, QWidget *, EventArgs &) {
        followGopAuto(w);
        return false;
    });
    registry.add(QStringLiteral("VideoTimecodeType_Change"), timecodeTypeChange);
    registry.add(QStringLiteral("Convert_AudioAACEncoder_Change"), aacEncoderChange);
    registry.add(QStringLiteral("AdvancedPageSelector_Change"), advancedPageSelectorChange);
    for (const QuantizerBound &bound : kQuantizerBounds)
        registry.add(QString::fromLatin1(bound.control) + QStringLiteral("_valueChanged"),
                     [&bound](WindowSettings &w, QWidget *c, EventArgs &) {
                         keepQuantizerOrder(bound, w, c);
                         return false;
                     });
}

} // namespace SettingsHandlers
