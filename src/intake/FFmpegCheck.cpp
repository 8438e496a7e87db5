#include "intake/FFmpegCheck.h"
#include "model/Capabilities.h"

#include "app/ListBoxNSScroll.h"
#include "intake/DropRouting.h"
#include "intake/IntakeUi.h"
#include "intake/MediaProbe.h"
#include "mainwindow/MainWindow.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Executable.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"
#include "services/ListDisplay.h"
#include "services/PanelSwitch.h"
#include "text/Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <mutex>
#include <cstdio>
#include <cstring>

namespace {
constexpr auto CI = Qt::CaseInsensitive;

// Runs a program with a time-out; its merged output, or why it did not start.
QString runForOutput(const QString &program, const QStringList &args)
{
    Shell shell;
    if (!shell.Start(program, args))
        return shell.ErrorText();
    MediaProbe::waitWithEvents(shell, Intake::kCheckTimeoutMs);
    return shell.Result();
}

void buildWarning(const QString &note, const QString &consequence)
{
    intakeUi().alert(note + QStringLiteral("\n\n") + consequence
                     + QStringLiteral("\n\nPlease install a good FFmpeg binary."));
}

void registerActive(const FileRef &active)
{
    IntakeUi &ui = intakeUi();
    ui.addActiveFFmpegBinary(active->name(), active->nativePath());
    ui.setMainPage(1);
    Properties::FFmpegPath = active;
    ui.showFFmpegInfo(Functions::GetFFmpegInfo(true));

    while (!Properties::batchList.isEmpty())
        Properties::batchList.removeLast();
    Functions::populateBatchListbox();
    MainWindow *window = MainWindow::exists() ? MainWindow::instance() : nullptr;
    if (window && window->BatchListBox)
        window->BatchListBox->viewport()->update();
    Functions::FadeAndChangePanel(1);
    if (window)
        window->ClickedRow = -1;
    Properties::selectedBatch = -1;
    Functions::populateSettingsListbox();
    Functions::updateStatusDisplay();
    if (window && window->BatchListBox)
        window->BatchListBox->setScrollPosition(0);
    // Files given on the command line before an ffmpeg was known are added now.
    if (!Properties::globalFolderItem.isEmpty())
        ui.armOpenDocumentTimer();
}
} // namespace

namespace Intake {

bool anyItemBusy()
{
    for (const auto &item : Properties::batchList) {
        if (item && (item->IsConverting || item->status != 0))
            return true;
    }
    return false;
}

bool hasVersionBanner(const QString &output)
{
    static const QRegularExpression banner(QStringLiteral("^ffmpeg version \\S+"),
                                           QRegularExpression::MultilineOption);
    return banner.match(output).hasMatch();
}

QString installCopy(const FileRef &file, const QString &folder)
{
    const QString target = QDir(folder).filePath(file->name());
    const QString source = QFileInfo(file->nativePath()).canonicalFilePath();
    if (!source.isEmpty() && source == QFileInfo(target).canonicalFilePath())
        return {}; // the installed file itself: nothing to copy

    QFile in(file->nativePath());
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    // A plain file of our own (a temporary-file object would keep its handle
    // open, and a file open for writing cannot be run).
    QFile copy(QDir(folder).filePath(
        QStringLiteral(".install-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces))));
    struct Cleanup
    {
        QFile &file;
        bool keep = false;
        ~Cleanup()
        {
            if (!keep)
                file.remove();
        }
    } cleanup{copy};
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return copy.errorString();
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return in.errorString();
        if (copy.write(chunk) != chunk.size())
            return copy.errorString();
    }
    if (!copy.flush())
        return copy.errorString();
    copy.close();
    if (!copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                             | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                             | QFileDevice::ExeOther))
        return copy.errorString();
    const QString answer = runForOutput(copy.fileName(), {QStringLiteral("-version")});
    if (!hasVersionBanner(answer))
        return QStringLiteral("The copied file does not answer as an FFmpeg binary.");
    // Replaces an older file of the same name in one step, only now.
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    cleanup.keep = true;
    return {};
}

bool looksLikeFFmpeg(const FileRef &file)
{
    if (!file || file->isDirectory())
        return false;
    const QString name = file->name();
    return nameExtension(name).isEmpty() && name.contains(QStringLiteral("ffmpeg"), CI);
}

void chooseAndInstallFFmpeg()
{
    const QString chosen = intakeUi().chooseFFmpegFile();
    if (!chosen.isEmpty())
        installDroppedFFmpeg(makeFileRef(chosen));
}

void installDroppedFFmpeg(const FileRef &file)
{
    IntakeUi &ui = intakeUi();
    if (anyItemBusy()) {
        ui.alert(QStringLiteral("An FFmpeg binary cannot be installed while files are queued or converting."));
        return;
    }
    if (!Functions::checkFFmpeg(file->shellPath()))
        return;

    IntakeUi::Question q;
    q.message = Translations::Warning_FFmpegDropped();
    q.explanation = Translations::Warning_InfoTextDropped();
    q.actionCaption = Translations::Warning_Copy_FFmpeg();
    q.alternateCaption = QStringLiteral("Use");
    q.alternateVisible = q.cancelVisible = true;
    // A dynamically linked ffmpeg (Debian's) breaks as a copy once the system's
    // libraries move on: using it where it is is the safe choice.
    if (Executable::isDynamicallyLinked(file->nativePath()))
        q.defaultButton = IntakeUi::Button::Alternate;
    const IntakeUi::Button answer = ui.ask(q);
    if (answer == IntakeUi::Button::Alternate) {
        registerActive(file);
        return;
    }
    if (answer != IntakeUi::Button::Action)
        return;

    const QString target = installIntoAppFolder(file);
    if (!target.isEmpty())
        registerActive(makeFileRef(target));
}

QString installIntoAppFolder(const FileRef &file)
{
    IntakeUi &ui = intakeUi();
    SpecialFolders::ensureAppFolder();
    const QString folder = SpecialFolders::appFolder();
    const QString target = QDir(folder).filePath(file->name());
    const QString source = QFileInfo(file->nativePath()).canonicalFilePath();
    const bool sameFile = !source.isEmpty() && source == QFileInfo(target).canonicalFilePath();
    if (!sameFile && QFileInfo::exists(target)) {
        IntakeUi::Question o;
        o.message = file->name() + QStringLiteral(" already exists");
        o.explanation = QStringLiteral("Do you want to overwrite?");
        o.actionCaption = QStringLiteral("Overwrite");
        o.cancelVisible = true;
        if (ui.ask(o) != IntakeUi::Button::Action)
            return {};
    }
    const QString error = installCopy(file, folder);
    if (!error.isEmpty()) {
        ui.alert(QStringLiteral("The FFmpeg binary could not be copied to the Morvane folder.\n\n") + error);
        return {};
    }
    return target;
}

} // namespace Intake

namespace Functions {

bool checkFFmpeg(const QString &path)
{
    IntakeUi &ui = intakeUi();
    const CommandWords cw = splitCommandWords(path);
    QString output;
    if (cw.ok && !cw.words.isEmpty())
        output = runForOutput(cw.words.first(), cw.words.mid(1));
    if (output.contains(QStringLiteral("permission denied"), CI)) {
        ui.alert(QStringLiteral("Permission denied to run the selected FFmpeg binary file.\n\nMake sure the FFmpeg "
                                "binary file has permission to run on your system. Recompiling or redownloading "
                                "the file can help resolve this issue.\n\n")
                 + output);
        return false;
    }
    if (output.contains(QStringLiteral("instruction"), CI)) {
        ui.alert(QStringLiteral("This FFmpeg binary file does not work on your system.\n\nIt may be damaged or "
                                "wrongly compiled."));
        return false;
    }
    if (Intake::hasVersionBanner(output))
        return true;
    ui.alert(QStringLiteral("This is not a valid FFmpeg binary!"));
    return false;
}

QSet<QString> filterNamesInListing(const QString &listing)
{
    // " TSC scale             V->V       Scale the input video size." (flags: 2 or 3 columns)
    static const QRegularExpression line(QStringLiteral("^\\s*[A-Z.|]{2,3}\\s+(\\S+)\\s+\\S*->\\S*\\s"),
                                         QRegularExpression::MultilineOption);
    QSet<QString> names;
    for (auto it = line.globalMatch(listing); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

QSet<QString> ffmpegFilterNames()
{
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    if (!ffmpeg)
        return {};
    static std::mutex lock;
    static QHash<QString, QSet<QString>> known;
    const QString path = ffmpeg->nativePath();
    {
        const std::lock_guard guard(lock);
        const auto it = known.constFind(path);
        if (it != known.constEnd())
            return *it;
    }
    const QSet<QString> names =
        filterNamesInListing(runForOutput(path, {QStringLiteral("-hide_banner"), QStringLiteral("-filters")}));
    // An executable that did not answer is asked again next time.
    if (!names.isEmpty()) {
        const std::lock_guard guard(lock);
        known.insert(path, names);
    }
    return names;
}

QString GetFFmpegInfo(bool codecs)
{
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    if (!ffmpeg)
        return {};
    QString text = runForOutput(ffmpeg->nativePath(),
                                {codecs ? QStringLiteral("-codecs") : QStringLiteral("-version")});
    if (!codecs)
        return text;

    if (!text.contains(QStringLiteral("ffmpeg"), CI))
        text = QStringLiteral("The found binary is not an FFmpeg binary");
    if (text.contains(QStringLiteral("enable-mp3lame"), CI) || text.contains(QStringLiteral("enable-x264"), CI))
        text = QStringLiteral("This FFmpeg binary is too old and not supported by Morvane.");

    Capabilities::applyFlags(text);

    const QString notAdvised = QStringLiteral(
        "This can result in errors and non-functionality behavior. We do not recommend using this FFmpeg build.");
    if (!text.contains(QStringLiteral("enable-libass"), CI)) {
        Properties::LibAssAvailable = false;
        buildWarning(QStringLiteral("Note: The installed FFmpeg binary does not support hardburning subtitles."),
                     notAdvised);
        buildWarning(QStringLiteral("Note: The installed FFmpeg binary is not compiled for optimized encoding."),
                     notAdvised);
        Properties::hasAACAudioCoreSuppport = false;
        buildWarning(QStringLiteral("Note: The installed FFmpeg binary does not support hardware accelerated encoding."),
                     QStringLiteral("This will result in slower encoding for several codecs. We do not recommend "
                                    "using this FFmpeg build."));
    } else {
        Properties::LibAssAvailable = true;
    }
    // Builds name the option either way.
    if (!text.contains(QStringLiteral("enable-fontconfig"), CI)
        && !text.contains(QStringLiteral("enable-libfontconfig"), CI)) {
        buildWarning(QStringLiteral("Note: The installed FFmpeg binary does not support rendering text."), notAdvised);
        buildWarning(QStringLiteral("Note: The installed FFmpeg binary does not support several video filters."),
                     notAdvised);
    }
    if (text.contains(QStringLiteral("No such file"), CI))
        text = QStringLiteral("No FFmpeg binary found.");
    return text;
}

} // namespace Functions
