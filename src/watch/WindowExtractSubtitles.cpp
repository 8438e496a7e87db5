#include "watch/WindowExtractSubtitles.h"

#include "app/StyledControls.h"
#include "command/SubtitleExtraction.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/QueueQueries.h"
#include "model/batchObject.h"
#include "platform/ChildProcesses.h"
#include "platform/Hooks.h"
#include "platform/SpecialFolders.h"
#include "text/Translations.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

const WindowExtractSubtitles::Format WindowExtractSubtitles::kFormats[4] = {
    {"ASS", "ass", "", "ass"},
    {"SRT", "srt", "", "srt"},
    {"SRT Without Styling Info", "text", "", "srt"},
    {"DVD_SUBTITLE", "dvd_subtitle", "vob", "sub"},
};

namespace {

QPointer<WindowExtractSubtitles> g_sheet;

void message(const QString &text)
{
    if (WindowExtractSubtitles::showMessage) {
        WindowExtractSubtitles::showMessage(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Morvane"), text, QMessageBox::Ok,
                    MainWindow::exists() ? MainWindow::instance() : nullptr);
    box.exec();
}

std::shared_ptr<batchObject> selectedItem()
{
    const qint64 i = Properties::selectedBatch;
    if (i < 0 || i >= Properties::batchList.size())
        return {};
    return Properties::batchList[i];
}

} // namespace

WindowExtractSubtitles *WindowExtractSubtitles::instance()
{
    if (!g_sheet)
        g_sheet = new WindowExtractSubtitles();
    return g_sheet;
}

bool WindowExtractSubtitles::exists() { return bool(g_sheet); }

QString WindowExtractSubtitles::failureText()
{
    return QStringLiteral("Error extracting subtitles.\n\nExtracting the embedded subtitle format (probably image "
                          "subtitles) is not supported by the current FFmpeg binary.");
}

WindowExtractSubtitles::WindowExtractSubtitles()
    : QDialog(MainWindow::exists() ? MainWindow::instance() : nullptr, Qt::Sheet | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("WindowExtractSubtitles"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setFixedSize(500, 152);
    ListSubtitlesStreams = new PopupMenuAdv(this);
    ListSubtitlesStreams->setGeometry(196, 27, 284, 20);
    ExtractToFormat = new PopupMenuAdv(this);
    ExtractToFormat->setGeometry(196, 66, 148, 20);
    for (const Format &f : kFormats)
        ExtractToFormat->addItem(QLatin1String(f.caption));
    PushButton1 = new QPushButton(QStringLiteral("Extract Subtitles"), this);
    PushButton1->setGeometry(358, 118, 122, 20);
    Label1 = new QLabel(QStringLiteral("Subtitles Stream"), this);
    Label1->setGeometry(20, 26, 164, 20);
    Label2 = new QLabel(QStringLiteral("Subtitle Format"), this);
    Label2->setGeometry(20, 64, 164, 20);
    for (QLabel *l : {Label1, Label2})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PushButton2 = new QPushButton(Translations::Button_Cancel(), this);
    PushButton2->setGeometry(253, 118, 91, 20);
    for (QPushButton *b : {PushButton1, PushButton2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(29, 118, 203, 20);
    ProgressBar1->setRange(0, 0);
    ProgressBar1->hide();
    // Opening step: the stored choice, kept within the four rows.
    ExtractToFormat->setCurrentIndex(int(std::clamp<qint64>(Properties::subsExtractToFormat, 0, 3)));
    connect(ExtractToFormat, &QComboBox::currentIndexChanged, this, &WindowExtractSubtitles::ExtractToFormat_Change);
    connect(PushButton1, &QPushButton::clicked, this, &WindowExtractSubtitles::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &WindowExtractSubtitles::PushButton2_Action);
}

void WindowExtractSubtitles::ExtractToFormat_Change(int row)
{
    if (row >= 0)
        Properties::subsExtractToFormat = row;
}

void WindowExtractSubtitles::PushButton2_Action()
{
    if (m_run)
        return;
    close();
}

void WindowExtractSubtitles::PushButton1_Action()
{
    const std::shared_ptr<batchObject> item = selectedItem();
    const int row = ExtractToFormat->currentIndex();
    if (!item || !item->sourcePath || row < 0 || row > 3) {
        message(failureText());
        close();
        return;
    }
    const Format &format = kFormats[row];
    const QString extension = QLatin1String(format.extension);
    const QString base = QFileInfo(item->sourcePath->nativePath()).completeBaseName();
    const QString suggested = SpecialFolders::desktop() + QLatin1Char('/') + base + QLatin1Char('.') + extension;
    QString target = chooseTarget ? chooseTarget(suggested)
                                  : QFileDialog::getSaveFileName(this, QStringLiteral("Extract Subtitles"), suggested);
    if (target.isEmpty()) {
        close();
        return;
    }
    // The name the dialog confirmed is the file written.
    if (!target.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        target += QLatin1Char('.') + extension;
    const QString specifier = EncodeFunctions::subtitleStreamSpecifier(ListSubtitlesStreams->currentText());
    if (specifier.isEmpty() || !Properties::FFmpegPath.get()) {
        message(failureText());
        close();
        return;
    }
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-i"), item->sourcePath->nativePath(),
                     QStringLiteral("-map"), specifier, QStringLiteral("-vn"), QStringLiteral("-an"),
                     QStringLiteral("-c:s"), QLatin1String(format.encoder)};
    if (*format.container)
        args << QStringLiteral("-f") << QLatin1String(format.container);
    // "./" keeps a target starting with "-" from being read as an option.
    args << QStringLiteral("-y") << (target.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + target : target);
    ProgressBar1->show();
    PushButton1->setEnabled(false);
    PushButton2->setEnabled(false);
    m_run = new QProcess(this);
    ChildProcesses::tieToProgram(*m_run);
    m_run->setProcessChannelMode(QProcess::MergedChannels);
    auto *limit = new QTimer(m_run);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, m_run, [this] { m_run->kill(); });
    connect(m_run, &QProcess::finished, this, [this, target](int code, QProcess::ExitStatus status) {
        finish(target, status == QProcess::NormalExit && code == 0);
    });
    connect(m_run, &QProcess::errorOccurred, this, [this, target](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            finish(target, false);
    });
    m_run->start(Properties::FFmpegPath.get()->nativePath(), args);
    limit->start(EncodeFunctions::extractionTimeoutMs);
}

void WindowExtractSubtitles::finish(const QString &target, bool ok)
{
    if (!m_run)
        return;
    m_run->deleteLater();
    m_run = nullptr;
    const QFileInfo written(target);
    if (!ok || !written.isFile() || written.size() <= 1) {
        QFile::remove(target);
        message(failureText());
    }
    ProgressBar1->hide();
    PushButton1->setEnabled(true);
    PushButton2->setEnabled(true);
    close();
}

void WindowExtractSubtitles::toolbarClick()
{
    if (!Properties::FFmpegPath.get()) {
        Hooks::call(Neighbours::showNoFFmpegWindow);
        return;
    }
    const std::shared_ptr<batchObject> item = selectedItem();
    if (!item || Functions::checkIfEncoding())
        return;
    WindowExtractSubtitles *sheet = instance();
    sheet->ListSubtitlesStreams->clear();
    // Every line end gives a row; text after the last one is not listed.
    const QString streams = item->SubtitlesStreams;
    qsizetype start = 0;
    for (qsizetype at; (at = streams.indexOf(QLatin1Char('\n'), start)) >= 0; start = at + 1)
        sheet->ListSubtitlesStreams->addItem(streams.mid(start, at - start).trimmed());
    if (sheet->ListSubtitlesStreams->count() == 0) {
        message(QStringLiteral("No subtitles found."));
        return;
    }
    sheet->ListSubtitlesStreams->setCurrentIndex(0);
    const QString first = sheet->ListSubtitlesStreams->itemText(0);
    const bool image = first.contains(QLatin1String("dvd_subtitle"), Qt::CaseInsensitive)
                       || first.contains(QLatin1String("pgs"), Qt::CaseInsensitive);
    const QSignalBlocker quiet(sheet->ExtractToFormat);  // a pre-selection is not the user's choice
    sheet->ExtractToFormat->setCurrentIndex(image ? 3 : int(std::clamp<qint64>(Properties::subsExtractToFormat, 0, 3)));
    sheet->show();
}
