#include "authoring/ContainerControlIMT.h"

#include "authoring/PaneTable.h"
#include "app/AppHooks.h"
#include "command/BuildInputs.h"
#include "command/EncodeFunctions.h"
#include "engine/JobStarters.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/SpecialFolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

using P = PaneControl;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

const PaneControl kControls[] = {
    {P::Group, "GroupBox1", "", {0, 0, 708, 424}},
    {P::Text, "ImageSourceEnd", "", {402, 124, 80, 22}},
    {P::Label, "Label4", "End Image", {288, 123, 102, 20}, true, true, false, kRight},
    {P::Combo, "ImageSourceLength",
     "Disabled|0.5 seconds|1 second|2 seconds|3 seconds|4 seconds|5 seconds|10 seconds|20 seconds|30 seconds|60 seconds",
     {402, 250, 130, 20}},
    {P::Label, "Label5", "Movie Length", {260, 250, 130, 20}, true, true, false, kRight},
    {P::Combo, "ImageSourceFPS", "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30",
     {402, 157, 130, 20}, true, true, false, kLeft, 24},
    {P::Label, "Label6", "Frames Per Second", {224, 157, 166, 20}, true, true, false, kRight},
    {P::Label, "Label1", "Count format", {260, 58, 130, 20}, true, true, false, kRight},
    {P::Text, "ImageSourceStart", "", {402, 90, 80, 22}},
    {P::Label, "Label3", "Start Image", {260, 90, 130, 20}, true, true, false, kRight},
    {P::Combo, "ImageSourceCounterFormat",
     "%01d|%02d|%03d|%04d|%05d|%06d|%07d|%08d|%09d|%10d|%11d|%12d|%13d|%14d|%15d|%16d|%17d|%18d|%19d|%20d",
     {402, 58, 130, 20}},
    {P::Check, "ImageSourceTransparancy", "Use transparency (only for webm)", {402, 281, 254, 20}},
    {P::Button, "imageStartButton1", "", {438, 384, 120, 20}},
    {P::Button, "imageStartButton", "", {567, 384, 120, 20}},
    {P::Combo, "ImageSourceFrameDuration", "Disabled|0.5 seconds|1 second|2 seconds|3 seconds|4 seconds|5 seconds",
     {402, 188, 130, 20}},
    {P::Label, "Label2", "Image Time", {260, 187, 130, 20}, true, true, false, kRight},
    {P::Check, "ImageSourceLoop", "Loop Images", {402, 219, 254, 20}},
    {P::Progress, "ITMProgressBar", "", {113, 323, 482, 20}, false, true, false, kLeft, 0, true},
};

} // namespace

ContainerControlIMT::ContainerControlIMT(QWidget *parent) : AuthoringPane(parent)
{
    resize(708, 424);
    setFocusPolicy(Qt::NoFocus);
    buildPane(this, kControls);
    control<QPushButton>("imageStartButton")->setDefault(true);
    connect(control<QComboBox>("ImageSourceFPS"), &QComboBox::currentTextChanged, this,
            &ContainerControlIMT::ImageSourceFPS_Change);
    connect(control<QPushButton>("imageStartButton"), &QPushButton::clicked, this,
            &ContainerControlIMT::imageStartButton_Action);
    connect(control<QPushButton>("imageStartButton1"), &QPushButton::clicked, this,
            &ContainerControlIMT::imageStartButton1_Action);
}

ContainerControlIMT::DigitRun ContainerControlIMT::trailingDigitRun(const QString &name)
{
    qsizetype start = name.size();
    while (start > 0 && name.at(start - 1).unicode() >= '0' && name.at(start - 1).unicode() <= '9')
        --start;
    DigitRun run;
    run.length = name.size() - start;
    run.prefix = start;
    QString digits = name.mid(start);
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    run.value = digits.isEmpty() ? QStringLiteral("0") : digits;
    return run;
}

namespace {

QString baseName(const FileRef &file) { return file ? nameWithoutExtension(file->name()) : QString(); }

// ffmpeg reads "%" in the pattern as a counter; a literal one is doubled.
QString literalPercent(QString text) { return text.replace(u'%', QStringLiteral("%%")); }

} // namespace

void ContainerControlIMT::initialise()
{
    if (Properties::batchList.size() < 2)
        return;
    Properties::selectedBatch = 0;
    const auto &first = Properties::batchList.at(0);
    const QString name0 = baseName(first->sourcePath);
    const QString name1 = baseName(Properties::batchList.at(1)->sourcePath);
    const DigitRun run0 = trailingDigitRun(name0);
    const DigitRun run1 = trailingDigitRun(name1);
    control<QLineEdit>("ImageSourceStart")->setText(run0.value);
    control<QLineEdit>("ImageSourceEnd")->setText(run1.value);
    auto *counter = control<QComboBox>("ImageSourceCounterFormat");
    counter->setCurrentIndex(run1.length >= 1 && run1.length <= counter->count() ? int(run1.length - 1) : -1);
    if (counter->currentIndex() < 0)
        counter->setEditText(QString());

    const double rate = first->EncodeVideoStreamsObjects.isEmpty() ? 0 : Val(first->EncodeVideoStreamsObjects.at(0)->fps);
    control<QComboBox>("ImageSourceFPS")->setCurrentText(rate > 0 ? Str(rate) : QStringLiteral("25"));

    m_prefix0 = name0.left(run0.prefix);
    m_prefix1 = name1.left(run1.prefix);
    const QFileInfo source(first->sourcePath ? first->sourcePath->nativePath() : QString());
    const QString pattern = literalPercent(source.absolutePath()) + u'/' + literalPercent(name0.left(run1.prefix))
        + counter->currentText() + u'.' + source.suffix();
    EncodeFunctions::imagesToMovieParameters.imageSequencePath = pattern;
    QString quoted = pattern;
    for (const QChar c : {u'\\', u'"', u'$', u'`'})
        quoted.replace(c, QStringLiteral("\\") + c);
    InputFileForITM = u'"' + quoted + u'"';

    control("ITMProgressBar")->hide();
    control("imageStartButton")->show();
    control("imageStartButton1")->show();
    storeParameters();
}

void ContainerControlIMT::ImageSourceFPS_Change()
{
    if (!Properties::batchList.isEmpty() && !Properties::batchList.at(0)->EncodeVideoStreamsObjects.isEmpty())
        Properties::batchList.at(0)->EncodeVideoStreamsObjects.at(0)->fps =
            Str(Val(control<QComboBox>("ImageSourceFPS")->currentText()));
}

void ContainerControlIMT::storeParameters()
{
    ImagesToMovieParameters &p = EncodeFunctions::imagesToMovieParameters;
    p.ImageSourceFrameDuration = control<QComboBox>("ImageSourceFrameDuration")->currentText();
    p.ImageSourceFPS = control<QComboBox>("ImageSourceFPS")->currentText();
    p.ImageSourceStart = control<QLineEdit>("ImageSourceStart")->text();
    p.ImageSourceEnd = control<QLineEdit>("ImageSourceEnd")->text();
    p.ImageSourceTransparancy = control<QCheckBox>("ImageSourceTransparancy")->isChecked();
    p.ImageSourceLoop = control<QCheckBox>("ImageSourceLoop")->isChecked();
    p.ImageSourceLength = control<QComboBox>("ImageSourceLength")->currentText();
}

void ContainerControlIMT::imageStartButton_Action()
{
    if (Properties::batchList.size() < 2)
        return;
    storeParameters();
    const ImagesToMovieParameters &p = EncodeFunctions::imagesToMovieParameters;
    QString refusal;
    if (m_prefix0 != m_prefix1)
        refusal = QStringLiteral("The first and last image names do not match (\"%1\" and \"%2\").")
                      .arg(m_prefix0, m_prefix1);
    else if (control<QComboBox>("ImageSourceCounterFormat")->currentIndex() < 0)
        refusal = QStringLiteral("The last image name does not end in a number of 1 to 20 digits.");
    else if (Val(p.ImageSourceEnd) - Val(p.ImageSourceStart) < 1)
        refusal = QStringLiteral("The end image must come after the start image.");
    else if (Val(p.ImageSourceFPS) <= 0)
        refusal = QStringLiteral("The frame rate must be above 0.");
    if (!refusal.isEmpty()) {
        Hooks::call(JobStarters::hooks().showMessage, refusal);
        return;
    }
    const auto &first = Properties::batchList.at(0);
    const QString chosen = PaneDialogs::askSaveFile(
        QStringLiteral("Image to Movie"), QStringLiteral("Choose a file name."),
        PaneDialogs::suggestedName(first->sourcePath ? first->sourcePath->name() : QString(), QStringLiteral("-movie")),
        SpecialFolders::desktop());
    if (chosen.isEmpty())
        return;
    first->outputFile = makeFileRef(PaneDialogs::withExtension(chosen, first->EncodeFileExtension));
    EncodeFunctions::startEncodingITM(0);
}

void ContainerControlIMT::showRunning()
{
    control("ITMProgressBar")->show();
    control("imageStartButton")->hide();
    control("imageStartButton1")->hide();
}

void ContainerControlIMT::imageStartButton1_Action() { Hooks::call(AppHooks::ChangePanel, qint64(0)); }
