#include "app/SliderHUD.h"
#include "codecs/ContainerTable.h"
#include "codecs/PictureFormats.h"
#include "mainwindow/WindowCalls.h"
#include "platform/Framework.h"
#include "platform/Hooks.h"
#include "services/Conversions.h"
#include "settings/PageHandlers.h"
#include "settings/PageRecords.h"
#include "settings/WindowSettings.h"
#include "text/Translations.h"

#include <QLabel>
#include <cmath>

// The Video page: codec, frame size, frame rate, bitrate and quality, each
// stored into the item's video record at once. Enabled states, captions and
// derived texts follow the controls also while a loader fills the page.
namespace SettingsHandlers {

using namespace Pages;

namespace {

// Switched together by the codec: disabled for "PassThru" (stream copy).
constexpr const char *kEncodingControls[] = {
    "VideoResolution", "VideoResolutionX", "VideoResolutionY", "VideoFPS", "Convert_VideoPixFormat",
    "VideoCRF", "VideoBitRatePreset", "VideoBitrateManual", "VideoBufsize", "VideoMaxrate",
    "VideoVSync", "Convert_VideoForceCBR", "Convert_VideoForceFrameRate", "Convert_VideoDoNotScale",
};

// Width multipliers of the aspect-ratio rows 3 to 11, applied in this order
// before halving, rounding and doubling (the height is always even).
double heightOf(double w, int row)
{
    switch (row) {
    case 3: return w * 2 / 3;
    case 4: return w / 2.2;
    case 5: return w / 1.37;
    case 6: return w / 2.35;
    case 7: return w / 2.4;
    case 8: return w / 1.78;
    case 9: return w / 1.85;
    case 10: return w * 9 * 0.0625;
    case 11: return w * 3 * 0.25;
    default: return 0;
    }
}

// Controls switched as a group. A name the window lacks is skipped, so the
// page works while part of its layout is still missing (a test checks the
// names against the whole window).
template <class Names> void setEnabled(WindowSettings &w, const Names &names, bool on)
{
    for (const char *name : names)
        if (QWidget *c = w.find(QString::fromLatin1(name)))
            c->setEnabled(on);
}

void setEnabled(WindowSettings &w, std::initializer_list<const char *> names, bool on)
{
    setEnabled<std::initializer_list<const char *>>(w, names, on);
}

void setLabelColour(WindowSettings &w, const char *name, const QColor &colour)
{
    auto *label = w.control<QLabel>(QString::fromLatin1(name));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

bool contains(const QString &text, const char *word)
{
    return text.contains(QLatin1String(word), Qt::CaseInsensitive);
}

QString text(WindowSettings &w, const char *name)
{
    QString t;
    read(w.control<QWidget>(QString::fromLatin1(name)), t);
    return t;
}

void codecChange(WindowSettings &w, QWidget *c)
{
    auto *popup = qobject_cast<QComboBox *>(c);
    const bool encode = popup->currentIndex() != 0;
    setEnabled(w, kEncodingControls, encode);
    batchObject *item = selectedItem();
    VideoObject *video = videoRecord();
    if (Properties::dontChange || !video)
        return;
    const QString codec = popup->currentText();
    // Exactly the item's container: "MPEG TS" runs its own setters, not MPEG's.
    if (const setCodecWindows::ContainerRow *row = setCodecWindows::containerRow(item->EncodeContainer);
        row && row->onCodecChange) {
        if (row->video)
            row->video(codec, false);
        if (row->audio)
            row->audio(codec);
    }
    video->codec = codec;  // after the setters: their handlers still saw the old codec
    if (codec.compare(QLatin1String("XVID"), Qt::CaseInsensitive) == 0)
        w.control<QLineEdit>(QStringLiteral("VideoFOURCC"))->setText(QStringLiteral("XVID"));
    WindowCalls::populateSettingsListbox();
}

void fpsChange(WindowSettings &w, QWidget *c)
{
    batchObject *item = selectedItem();
    VideoObject *video = videoRecord();
    if (!item || !video)
        return;
    const QString rate = qobject_cast<QComboBox *>(c)->currentText();
    if (contains(video->codec, "DNxHD")) {
        setCodecWindows::WindowTarget target(w);
        setCodecWindows::setDNxHDOptions(target);
    }
    if (contains(item->EncodeContainer, "VOB")) {
        auto *target = w.control<QComboBox>(QStringLiteral("VideoTargetsType"));
        if (contains(rate, "PAL"))
            target->setCurrentIndex(1);
        if (contains(rate, "NTSC"))
            target->setCurrentIndex(2);
    }
    if (Properties::dontChange)
        return;
    video->fps = rate;
    w.updateVideoBitrateInWindowSettings();
}

void resolutionChange(WindowSettings &w, QWidget *c)
{
    VideoObject *video = videoRecord();
    if (!video)
        return;
    // On the window that raised the change (tests make windows of their own).
    setCodecWindows::WindowTarget target(w);
    if (contains(video->codec, "DNxHD"))
        setCodecWindows::setDNxHDOptions(target);
    if (contains(video->codec, "DVVIDEO"))
        setCodecWindows::setDVVIDEOSettings(target);
    const QString shown = qobject_cast<QComboBox *>(c)->currentText();
    auto *width = w.control<QLineEdit>(QStringLiteral("VideoResolutionX"));
    auto *height = w.control<QLineEdit>(QStringLiteral("VideoResolutionY"));
    const auto sizeFields = {"VideoResolutionX", "VideoResolutionY", "PopupMenuBack1", "PopupMenuBack11"};
    if (shown.compare(Translations::Resolution_Original(), Qt::CaseInsensitive) == 0) {
        width->setText(QString());
        height->setText(QString());
        setEnabled(w, sizeFields, false);
    } else if (shown.compare(Translations::Resolution_Custom(), Qt::CaseInsensitive) == 0) {
        setEnabled(w, sizeFields, true);
        width->setText(QStringLiteral("100"));
        height->setText(QStringLiteral("100"));
    } else {
        setEnabled(w, sizeFields, true);
        // "1920x1080 (HD1080)" -> "1920", "1080"
        const int x = shown.indexOf(QLatin1Char('x'));
        width->setText(shown.left(x < 0 ? 0 : x));
        QString h = shown.mid(x + 1);
        if (const int q = h.indexOf(QLatin1Char('(')); q >= 0)
            h = h.left(std::max(0, q - 1));
        height->setText(h);
    }
    w.control<QComboBox>(QStringLiteral("Convert_ASpectratio"))->setCurrentIndex(1);
    if (Properties::dontChange)
        return;
    video->resolution = shown;
    w.updateVideoBitrateInWindowSettings();
}

void widthChange(WindowSettings &w, QWidget *c)
{
    const QString widthText = qobject_cast<QLineEdit *>(c)->text();
    if (widthText == QLatin1String("0"))
        return;
    const int aspect = w.control<QComboBox>(QStringLiteral("Convert_ASpectratio"))->currentIndex();
    if (aspect >= 2)
        w.control<QLineEdit>(QStringLiteral("VideoResolutionY"))->setText(heightForWidth(widthText, aspect));
    if (VideoObject *video = videoRecord(); video && !Properties::dontChange)
        video->resolutionX = widthText;
}

void presetChange(WindowSettings &w, QWidget *c)
{
    const bool manual = qobject_cast<QComboBox *>(c)->currentIndex() == 0;
    setEnabled(w, {"PopupMenuBack15", "PopupMenuBack151", "VideoBufsize", "VideoMaxrate"}, true);
    // The Bitrate field's backdrop is its box: bright only when the field takes a value.
    setEnabled(w, {"PopupMenuBack", "VideoBitrateManual"}, manual);
    VideoObject *video = videoRecord();
    if (Properties::dontChange || !video)
        return;
    video->bitratePreset = qobject_cast<QComboBox *>(c)->currentIndex();
    w.updateVideoBitrateInWindowSettings();
}

void crfChange(WindowSettings &w, QWidget *c)
{
    auto *slider = qobject_cast<SliderHUDBase *>(c);
    const qint64 value = slider->value();
    if (value == -1) {
        slider->setSliderName(QStringLiteral("OFF"));
        setEnabled(w, {"VideoBitRatePreset"}, true);
        setLabelColour(w, "Label20", QColor(255, 255, 255));
        setLabelColour(w, "Label21", QColor(255, 255, 255));
        const bool manual = w.control<QComboBox>(QStringLiteral("VideoBitRatePreset"))->currentIndex() == 0;
        setEnabled(w, {"VideoBufsize", "VideoMaxrate"}, true);
        setEnabled(w, {"PopupMenuBack", "VideoBitrateManual"}, manual);
    } else {
        slider->setSliderName(QString());
        setEnabled(w, {"VideoBitRatePreset", "VideoBitrateManual", "PopupMenuBack"}, false);
        setEnabled(w, {"VideoBufsize", "VideoMaxrate"}, true);
        setLabelColour(w, "Label20", QColor(100, 100, 100));
        setLabelColour(w, "Label21", QColor(100, 100, 100));
    }
    slider->update();
    if (VideoObject *video = videoRecord(); video && !Properties::dontChange)
        video->CRF = value;
}

template <void (*F)(WindowSettings &, QWidget *)> bool call(WindowSettings &w, QWidget *c, EventArgs &)
{
    F(w, c);
    return false;
}

} // namespace

QString heightForWidth(const QString &widthText, int aspectRow)
{
    if (aspectRow == 2)
        return widthText;
    if (aspectRow < 3 || aspectRow > 11)
        return QString();
    return QString::number(2 * qint64(std::llround(heightOf(Val(widthText), aspectRow) * 0.5)));
}

void installVideoPageHandlers(Registry &registry)
{
    static const Store stores[] = {
        store("Convert_ASpectratio_Change", videoRecord, &VideoObject::aspectratio),
        store("Convert_VideoPixFormat_Change", videoRecord, &VideoObject::PixelFormat),
        store("VideoVSync_Change", videoRecord, &VideoObject::VSync),
        store("VideoRotation_Change", videoRecord, &VideoObject::VideoRotation),
        store("VideoFPSMode_Change", videoRecord, &VideoObject::FPSMode),
        store("Convert_VideoForceCBR_Action", videoRecord, &VideoObject::CBRMode),
        store("Convert_VideoForceFrameRate_Action", videoRecord, &VideoObject::ForceFrameRate),
        store("Convert_VideoDoNotScale_Action", videoRecord, &VideoObject::DoNotScaleUpResolution),
        store("Convert_DisableMetadataRotating_Action", generalRecord, &GeneralObject::EncodeOption_MetadataRotate),
        store("VideoResolutionY_TextChange", videoRecord, &VideoObject::resolutionY),
        store("VideoBitrateManual_Change", videoRecord, &VideoObject::bitrateManual),
    };
    addStores(registry, stores);

    registry.add(QStringLiteral("Convert_VideoCodec_Change"), call<codecChange>);
    registry.add(QStringLiteral("VideoFPS_Change"), call<fpsChange>);
    registry.add(QStringLiteral("VideoResolution_Change"), call<resolutionChange>);
    registry.add(QStringLiteral("VideoResolutionX_TextChange"), call<widthChange>);
    registry.add(QStringLiteral("VideoBitRatePreset_Change"), call<presetChange>);
    registry.add(QStringLiteral("VideoCRF_valueChanged"), call<crfChange>);
    registry.add(QStringLiteral("VideoBufsize_TextChange"), autoText(videoRecord, &VideoObject::bufsize));
    registry.add(QStringLiteral("VideoMaxrate_TextChange"), autoText(videoRecord, &VideoObject::Maxrate));
    for (const char *method : {"VideoResolutionX_KeyUp", "VideoResolutionY_KeyUp"})
        registry.add(QString::fromLatin1(method), [](WindowSettings &w, QWidget *, EventArgs &) {
            w.updateVideoBitrateInWindowSettings();
            return false;
        });
}

} // namespace SettingsHandlers

void WindowSettings::updateVideoBitrateInWindowSettings()
{
    using namespace SettingsHandlers;
    const batchObject *item = Pages::selectedItem();
    if (!item)
        return;
    const QString codec = text(*this, "Convert_VideoCodec");
    for (const char *none : {"DNxHD", "DVVIDEO"})
        if (codec.compare(QLatin1String(none), Qt::CaseInsensitive) == 0)
            return;
    const QString size = control<QComboBox>(QStringLiteral("VideoResolution"))->currentIndex() > 0
                             ? text(*this, "VideoResolutionX") + QLatin1Char('x') + text(*this, "VideoResolutionY")
                             : item->VideoResolution;
    auto *fps = control<QComboBox>(QStringLiteral("VideoFPS"));
    const QString rate = fps->currentIndex() > 0 ? fps->currentText() : item->VideoFPS;
    const int preset = control<QComboBox>(QStringLiteral("VideoBitRatePreset"))->currentIndex();
    double proposal = 0;
    if (preset > 1)
        proposal = Functions::setBitratewithBPP(size, rate, preset);
    else if (preset == 1)
        proposal = Val(item->VideoBitrate) > 0 ? Val(item->VideoBitrate)
                                               : Val(item->TotalBitRate) - Val(item->AudioBitrate);
    // Nothing to propose (no probe values, or audio above the total): keep the box.
    if (preset < 1 || proposal <= 0)
        return;
    control<QComboBox>(QStringLiteral("VideoBitrateManual"))->setCurrentText(Str(proposal));
}
