#include "codecs/CodecSetter.h"
#include "CodecTestHelpers.h"
#include "codecs/ContainerTable.h"
#include "../settings/PageFixture.h"
#include "text/Translations.h"

#include <QCheckBox>

using namespace setCodecWindows;
using CodecTest::rowsOf;

namespace {

// Plain controls by name; every raised handler is written down.
class RecordingTarget : public ControlTarget
{
public:
    RecordingTarget()
    {
        add(new QComboBox, "Popup");
        auto *combo = new QComboBox;
        combo->setEditable(true);
        add(combo, "Combo");
        add(new QLineEdit, "Field");
        add(new SliderHUD, "Slider");
        add(new QCheckBox, "Box");
        slider()->setMinimum(-1);
        slider()->setMaximum(50);
        // A signal that got through would show up here as well as the raise.
        for (QWidget *w : m_controls) {
            if (auto *p = qobject_cast<QComboBox *>(w))
                QObject::connect(p, &QComboBox::currentTextChanged, [this] { ++leaked; });
            if (auto *f = qobject_cast<QLineEdit *>(w))
                QObject::connect(f, &QLineEdit::textChanged, [this] { ++leaked; });
        }
        QObject::connect(slider(), &SliderHUDBase::valueChanged, [this] { ++leaked; });
    }
    ~RecordingTarget() override { qDeleteAll(m_controls); }
    QWidget *control(const QString &name) override
    {
        for (QWidget *w : m_controls)
            if (w->objectName() == name)
                return w;
        throw std::runtime_error("no control " + name.toStdString());
    }
    void raise(QWidget *c, const QString &event, double value) override
    {
        raised << c->objectName() + u'_' + event + u' ' + QString::number(value);
    }
    QComboBox *popup() { return qobject_cast<QComboBox *>(control("Popup")); }
    QComboBox *combo() { return qobject_cast<QComboBox *>(control("Combo")); }
    SliderHUD *slider() { return qobject_cast<SliderHUD *>(control("Slider")); }
    QStringList raised;
    int leaked = 0;

private:
    void add(QWidget *w, const char *name)
    {
        w->setObjectName(QString::fromLatin1(name));
        m_controls << w;
    }
    QList<QWidget *> m_controls;
};

} // namespace

TEST(CodecSetterEngine, StepsChangeQuietlyAndRaiseOnce)
{
    RecordingTarget t;
    t.popup()->addItems({"a", "b"});
    t.popup()->setCurrentIndex(1);
    t.combo()->setEditText(QStringLiteral("typed"));
    t.leaked = 0;
    const Steps steps = {rows("Popup", "=bitrates"), rows("Combo", "x|@Resolution_Original"), select("Popup", 3),
                         text("Field", "hvc1"),      text("Field", "hvc1"),                  value("Slider", 20),
                         check("Box", true),         enabled("Field", false)};
    ASSERT_TRUE(runSteps(steps, t));
    EXPECT_EQ(t.leaked, 0);
    // A refill selects nothing and keeps a combo box's text.
    EXPECT_EQ(rowsOf(t.combo()), QStringList({"x", Translations::Resolution_Original()}));
    EXPECT_EQ(t.combo()->currentIndex(), -1);
    EXPECT_EQ(t.combo()->currentText(), "typed");
    EXPECT_EQ(t.popup()->count(), 10);
    EXPECT_EQ(t.popup()->currentText(), "2048");
    // The second, unchanged text raises nothing.
    EXPECT_EQ(t.raised, QStringList({"Popup_Change 0", "Field_TextChange 0", "Slider_valueChanged 20", "Box_Action 0"}));
    EXPECT_FALSE(t.control("Field")->isEnabled());
}

TEST(CodecSetterEngine, WrongStepsChangeNothing)
{
    RecordingTarget t;
    t.popup()->addItems({"a", "b"});
    t.popup()->setCurrentIndex(1);
    EXPECT_FALSE(runStep(select("Popup", 2), t));
    EXPECT_FALSE(runStep(select("Popup", -1), t));
    EXPECT_FALSE(runStep(check("Field", true), t));
    EXPECT_FALSE(runStep(text("Popup", "z"), t));  // not editable
    EXPECT_EQ(t.popup()->currentIndex(), 1);
    EXPECT_TRUE(t.raised.isEmpty());
    // A step list stops at the failing step; the steps before it stay done.
    EXPECT_FALSE(runSteps({select("Popup", 0), select("Popup", 9), text("Field", "never")}, t));
    EXPECT_EQ(t.popup()->currentIndex(), 0);
    EXPECT_EQ(qobject_cast<QLineEdit *>(t.control("Field"))->text(), "");
    EXPECT_THROW(runStep(text("Nowhere", "x"), t), std::runtime_error);
}

TEST(CodecSetterEngine, SharedListsAndMovTable)
{
    const QStringList sizes = sharedRows("sizes");
    ASSERT_EQ(sizes.size(), 34);
    EXPECT_EQ(sizes.at(1), Translations::Resolution_Custom());
    EXPECT_EQ(sizes.at(24), "2048x858 (2kSCOPE)");
    EXPECT_EQ(sizes.at(33), "5120x4096 (HSXGA)");
    EXPECT_EQ(sharedRows("bitrates").at(5), "9128");
    EXPECT_EQ(sharedRows("framerates").last(), "24fps");
    EXPECT_EQ(movVideo().entries.size(), 26u);
    // Every entry's steps name controls of the real layout and take its rows.
    auto window = PageTest::makeWindow();
    for (const CodecEntry &e : movVideo().entries)
        for (const Step &s : e.steps)
            EXPECT_NE(window->find(QString::fromLatin1(s.control)), nullptr) << e.codec << " " << s.control;
}

namespace {

struct MovSetter : PageTest::Fixture {
    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        item->EncodeContainer = QStringLiteral("MOV");
    }
    bool set(const QString &codec, bool rebuild)
    {
        WindowTarget target(*w);
        return SetMOVSettingsVideo(codec, rebuild, target);
    }
};

} // namespace

TEST_F(MovSetter, NoVideoChangesNothing)
{
    item->EncodeVideoStreamsObjects.clear();
    const QStringList before = rowsOf(c("Convert_FileExtension"));
    EXPECT_FALSE(set(QStringLiteral("H264"), true));
    EXPECT_EQ(rowsOf(c("Convert_FileExtension")), before);
}

TEST_F(MovSetter, RebuildSelectsNothingAndUnknownCodecsRunNoEntry)
{
    const QStringList resolutions = rowsOf(c("VideoResolution"));
    for (const char *codec : {"PassThru", "AYUV", " H264", ""}) {
        EXPECT_TRUE(set(QString::fromLatin1(codec), true)) << codec;
        EXPECT_EQ(rowsOf(c("Convert_FileExtension")), QStringList({".mov", ".dv"}));
        const QStringList codecs = rowsOf(c("Convert_VideoCodec"));
        ASSERT_EQ(codecs.size(), 28);
        EXPECT_EQ(codecs.first(), "PassThru");
        EXPECT_EQ(codecs.indexOf("AYUV"), codecs.indexOf("Y41P") + 1);
        EXPECT_EQ(c("Convert_VideoCodec")->currentIndex(), -1);
        EXPECT_EQ(c("Convert_FileExtension")->currentIndex(), -1);
        EXPECT_EQ(rowsOf(c("VideoResolution")), resolutions) << codec;
    }
    // The refill raised no codec change: the record keeps its codec.
    EXPECT_EQ(video().codec, "H264");
}

TEST_F(MovSetter, LetterCaseAsidePresetMenuTextRunsItsEntry)
{
    EXPECT_TRUE(set(QStringLiteral("DVVideo"), false));
    EXPECT_EQ(rowsOf(c("VideoResolution")), QStringList({"720x480 (NTSC)", "720x576 (PAL)"}));
    EXPECT_EQ(c("VideoResolution")->currentIndex(), 1);
    EXPECT_EQ(rowsOf(c("VideoFPS")), QStringList({"25fps PAL"}));
    EXPECT_EQ(c("VideoBitrateManual")->count(), 0);
}

namespace {

struct EndState {
    const char *codec;
    int resolutionRows, resolutionRow, bitrateRows, fpsRows, crf, pixelRow, presetRow;
    const char *fourcc, *gop, *bitrateText;
    bool bitrateEnabled;
};

const EndState kEndStates[] = {
    {"H264", 34, 0, 10, 10, 20, 3, 5, "", "Auto", "2048", false},
    {"H265", 34, 0, 10, 10, 25, 3, 5, "hvc1", "Auto", "2048", false},
    {"PRORES", 34, 0, 0, 6, -1, 6, 5, "", "240", "", false},
    // The size and rate handlers narrow the bitrates to the 1080 / 23.976 fps cell.
    {"DNxHD", 2, 1, 3, 6, -1, 5, 0, "", nullptr, "36000", true},
    {"HAP", 34, 0, 10, 10, -1, 23, 5, "", nullptr, "2048", false},
};

} // namespace

TEST_F(MovSetter, EndStatesWithTheRealHandlers)
{
    for (const bool guard : {false, true}) {
        for (const EndState &e : kEndStates) {
            SCOPED_TRACE(std::string(e.codec) + (guard ? " guarded" : ""));
            video() = VideoObject();
            video().codec = QString::fromLatin1(e.codec);
            c<QLineEdit>("VideoFOURCC")->setText(QStringLiteral("x"));
            c<QLineEdit>("VideoGOPSize")->setText(QStringLiteral("7"));
            general().EncodeOption_FOURCC = QStringLiteral("keep");
            Properties::dontChange = guard;
            ASSERT_TRUE(set(QString::fromLatin1(e.codec), true));
            Properties::dontChange = false;

            EXPECT_EQ(c("VideoResolution")->count(), e.resolutionRows);
            EXPECT_EQ(c("VideoResolution")->currentIndex(), e.resolutionRow);
            EXPECT_EQ(c("VideoBitrateManual")->count(), e.bitrateRows);
            EXPECT_EQ(c("VideoBitrateManual")->currentText(), e.bitrateText);
            EXPECT_EQ(c("VideoBitrateManual")->isEnabled(), e.bitrateEnabled);
            EXPECT_EQ(c("VideoFPS")->count(), e.fpsRows);
            EXPECT_EQ(c<SliderHUDBase>("VideoCRF")->value(), e.crf);
            EXPECT_EQ(c("Convert_VideoPixFormat")->currentIndex(), e.pixelRow);
            EXPECT_EQ(c("VideoBitRatePreset")->currentIndex(), e.presetRow);
            EXPECT_EQ(c<QLineEdit>("VideoFOURCC")->text(), e.fourcc);
            EXPECT_EQ(c<QLineEdit>("VideoGOPSize")->text(), e.gop ? e.gop : "7");
            if (guard) {
                EXPECT_EQ(video().CRF, 0);
                EXPECT_EQ(video().PixelFormat, "");
                EXPECT_EQ(general().EncodeOption_FOURCC, "keep");
            } else {
                EXPECT_EQ(video().CRF, e.crf);
                EXPECT_EQ(video().PixelFormat, c("Convert_VideoPixFormat")->currentText());
                EXPECT_EQ(video().fps, c("VideoFPS")->currentText());
                EXPECT_EQ(general().EncodeOption_FOURCC, e.fourcc);
                EXPECT_EQ(video().bitratePreset, e.presetRow);
            }
        }
    }
}

TEST_F(MovSetter, ContainerTableHoldsIt)
{
    ASSERT_TRUE(containerRow(QStringLiteral("mov"))->video);
    // Without a video record the slot answers False before any control changes.
    item->EncodeVideoStreamsObjects.clear();
    EXPECT_FALSE(setCodecWindows::runVideoSetter(QStringLiteral("MOV"), QStringLiteral("H265"), true));
}
