#include "codecs/CodecSetter.h"

#include "app/SliderHUD.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "settings/WindowSettings.h"
#include "text/Translations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace setCodecWindows {

namespace {

QString localised(const QString &getter)
{
    bool found = false;
    const QString text = Translations::textOf(getter, &found);
    if (!found)
        throw SettingsLayoutError("codec setter: no text " + getter.toStdString());
    return text;
}

struct NamedList {
    const char *name;
    const char *rows;
};

const NamedList kSharedLists[] = {
    {"sizes",
     "@Resolution_Original|@Resolution_Custom|128x96 (SQCIF)|160x120 (QQVGA)|176x144 (QCIF)|320x200 (CGA)|"
     "320x240 (QVGA)|352x240 (QNTSC)|352x288 (QPAL)|640x350 (EGA)|640x480 (VGA)|720x480 (NTSC)|720x576 (PAL)|"
     "768x576 (SPAL)|800x600 (SVGA)|852x480 (HD480)|1024x768 (XGA)|1280x720 (HD720)|1280x1024 (SXGA)|"
     "1366x768 (WXGA)|1600x1024 (WSXGA)|1600x1200 (UXGA)|1920x1080 (HD1080)|1920x1200 (WUXGA)|"
     "2048x858 (2kSCOPE)|1998x1080 (2kFLAT)|2048x1080 (2k)|2048x1536 (QXGA)|2560x2048 (QSXGA)|"
     "3840x2160 (UHDTV)|3996x2160 (4KFLAT)|4096x1716 (4KSCOPE)|4096x2160 (4K)|5120x4096 (HSXGA)"},
    {"bitrates", "256|512|1024|2048|4096|9128|15000|24000|29400|40000"},
    {"framerates",
     "@Resolution_Original|12fps|15fps|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps|24fps"},
    {"framerates9", "@Resolution_Original|12fps|15fps|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps"},
    {"framerates8", "@Resolution_Original|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps|24fps"},
    {"framerates7", "@Resolution_Original|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps"},
    {"framerates6", "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps"},
    {"framerates5", "@Resolution_Original|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC"},
    {"proresrates", "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC|59.94fps|60fps"},
    {"samplerates", "@Resolution_Original|22050Hz|32000Hz|44100Hz|48000Hz|96000Hz|192000Hz"},
    {"samplerates96", "@Resolution_Original|22050Hz|32000Hz|44100Hz|48000Hz|96000Hz"},
    {"samplerates48", "@Resolution_Original|22050Hz|32000Hz|44100Hz|48000Hz"},
    {"dvdsizes",
     "@Resolution_Original|@Resolution_Custom|352x240 (QNTSC)|352x288 (QPAL)|720x480 (NTSC)|720x576 (PAL)|"
     "768x576 (SPAL)"},
    {"dvdbitrates", "256|512|1024|2048|4096|7500|15000|24000|29400|40000"},
    {"dvdframerates", "@Resolution_Original|23.97fps NTSC|25fps PAL|29.97fps NTSC"},
    {"audiobitrates",
     "@Resolution_Original|64kbit/s|96kbit/s|128kbit/s|160kbit/s|192kbit/s|256kbit/s|320kbit/s|384kbit/s|448kbit/s|"
     "512kbit/s|640kbit/s|768kbit/s"},
    {"channels", "@Resolution_Original|Mono|Stereo|Dolby Surround|Dolby Pro Logic II|4.0|5.0|5.1|7|7.1"},
    {"webmaudiobitrates",
     "@Resolution_Original|64kbit/s|96kbit/s|128kbit/s|160kbit/s|192kbit/s|256kbit/s|320kbit/s|384kbit/s|448kbit/s|"
     "512kbit/s"},
};

QStringList expand(const QString &list)
{
    QStringList out;
    for (const QString &row : list.split(u'|')) {
        if (row.startsWith(u'@'))
            out << localised(row.mid(1));
        else
            out << row;
    }
    return out;
}

} // namespace

Steps join(std::initializer_list<Steps> parts)
{
    Steps all;
    for (const Steps &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

QStringList sharedRows(const QString &name)
{
    for (const NamedList &l : kSharedLists)
        if (name == QLatin1String(l.name))
            return expand(QString::fromLatin1(l.rows));
    throw SettingsLayoutError("codec setter: no row list " + name.toStdString());
}

QStringList rowTexts(const char *list)
{
    const QString text = QString::fromUtf8(list);
    if (text.isEmpty())
        return {};
    if (text.startsWith(u'='))
        return sharedRows(text.mid(1));
    return expand(text);
}

QWidget *WindowTarget::control(const QString &name)
{
    return m_window.control<QWidget>(name);
}

void WindowTarget::raise(QWidget *control, const QString &event, double value)
{
    SettingsHandlers::EventArgs args;
    args.value = value;
    m_window.raiseEvent(control, event, args);
}

bool runStep(const Step &step, ControlTarget &target)
{
    QWidget *w = target.control(QString::fromLatin1(step.control));
    auto *popup = qobject_cast<QComboBox *>(w);
    auto *field = qobject_cast<QLineEdit *>(w);
    auto *slider = qobject_cast<SliderHUDBase *>(w);
    auto *button = qobject_cast<QAbstractButton *>(w);
    QString event;
    switch (step.verb) {
    case Verb::Rows:
    case Verb::RowsNone: {
        if (!popup)
            return false;
        // Blocked: Qt's clear() and first added row would each raise a change
        // (the codec popup with "PassThru"); a refill selects nothing.
        const QSignalBlocker block(popup);
        const QString kept = popup->isEditable() ? popup->currentText() : QString();
        popup->clear();
        if (step.verb == Verb::Rows)
            popup->addItems(rowTexts(step.text));
        popup->setCurrentIndex(-1);
        if (popup->isEditable())
            popup->setEditText(kept);
        return true;
    }
    case Verb::Enabled:
        w->setEnabled(step.number != 0);
        return true;
    case Verb::Select: {
        if (!popup || step.number < 0 || step.number >= popup->count())
            return false;
        const QSignalBlocker block(popup);
        popup->setCurrentIndex(step.number);
        event = QStringLiteral("Change");
        break;
    }
    case Verb::Text: {
        const QString t = QString::fromUtf8(step.text);
        if (field) {
            if (field->text() == t)
                return true;  // an unchanged text raises nothing
            const QSignalBlocker block(field);
            field->setText(t);
            event = QStringLiteral("TextChange");
        } else if (popup && popup->isEditable()) {
            if (popup->currentText() == t)
                return true;
            const QSignalBlocker block(popup);
            popup->setEditText(t);
            event = QStringLiteral("Change");
        } else {
            return false;
        }
        break;
    }
    case Verb::Value: {
        if (!slider)
            return false;
        const QSignalBlocker block(slider);
        slider->setValue(step.number);
        target.raise(w, QStringLiteral("valueChanged"), double(slider->value()));
        return true;
    }
    case Verb::Check: {
        if (!button || !button->isCheckable())
            return false;
        const QSignalBlocker block(button);
        button->setChecked(step.number != 0);
        event = QStringLiteral("Action");
        break;
    }
    }
    target.raise(w, event, 0);
    return true;
}

bool runSteps(const Steps &steps, ControlTarget &target)
{
    for (const Step &step : steps)
        if (!runStep(step, target))
            return false;
    return true;
}

bool runListSetter(const ListSetter &setter, const QString &codec, bool rebuild, ControlTarget &target)
{
    const qint64 i = Properties::selectedBatch;
    if (i < 0 || i >= Properties::batchList.size() || !Properties::batchList.at(i)
        || Properties::batchList.at(i)->EncodeVideoStreamsObjects.isEmpty())
        return false;
    if (rebuild && !runSteps(setter.rebuild, target))
        return false;
    for (const CodecEntry &entry : setter.entries)
        if (codec.compare(QLatin1String(entry.codec), Qt::CaseInsensitive) == 0)
            return runSteps(entry.steps, target);
    return true;
}

bool SetMOVSettingsVideo(const QString &videoCodec, bool rebuild)
{
    WindowTarget target(*WindowSettings::instance());
    return SetMOVSettingsVideo(videoCodec, rebuild, target);
}

bool SetMOVSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target)
{
    return runListSetter(movVideo(), videoCodec, rebuild, target);
}

} // namespace setCodecWindows
