// The build script on a small Qt project that uses the same source globbing as
// ours: a second start rebuilds nothing, and a header added later gets its moc.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString repo = QDir::cleanPath(QStringLiteral(MORVANE_FIXTURES "/../.."));

bool write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

class BuildScript : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QByteArray lists = "cmake_minimum_required(VERSION 3.25)\n"
                                 "project(Probe LANGUAGES CXX)\n"
                                 "set(CMAKE_AUTOMOC ON)\n"
                                 "find_package(Qt6 REQUIRED COMPONENTS Core)\n"
                                 "include(" + repo.toUtf8() + "/cmake/SourceGlobs.cmake)\n"
                                 "morvane_glob_sources(SOURCES ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)\n"
                                 "add_executable(probe ${SOURCES})\n"
                                 "target_link_libraries(probe PRIVATE Qt6::Core)\n"
                                 "morvane_track_globbed_sources()\n";
        ASSERT_TRUE(write(dir.filePath("CMakeLists.txt"), lists));
        // late() comes with a file added later; until then the program says 3.
        ASSERT_TRUE(write(dir.filePath("src/main.cpp"), "__attribute__((weak)) int late();\n"
                                                        "int main() { return late ? late() : 3; }\n"));
    }

    // Runs the build script as dev.sh does; returns its output, or fails.
    QString build()
    {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"), {repo + QStringLiteral("/scripts/build.sh"), dir.path(), dir.filePath("build")});
        const bool done = p.waitForFinished(240000);
        const QString out = QString::fromUtf8(p.readAll());
        EXPECT_TRUE(done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) << out.toStdString();
        return out;
    }

    int runProbe()
    {
        return QProcess::execute(dir.filePath("build/probe"), {});
    }
};

TEST_F(BuildScript, SecondStartRebuildsNothingAndNewHeadersGetTheirMoc)
{
    build();
    ASSERT_EQ(runProbe(), 3);
    const QDateTime configured = QFileInfo(dir.filePath("build/build.ninja")).lastModified();

    const QString again = build();
    EXPECT_TRUE(again.contains(QLatin1String("no work to do"))) << again.toStdString();
    EXPECT_FALSE(again.contains(QLatin1String("Automatic MOC"))) << again.toStdString();
    EXPECT_EQ(QFileInfo(dir.filePath("build/build.ninja")).lastModified(), configured);

    // New files only, none of the built ones touched: the QObject header links
    // only when automoc saw it.
    ASSERT_TRUE(write(dir.filePath("src/Late.h"), "#pragma once\n#include <QObject>\n"
                                                 "class Late : public QObject\n{\n    Q_OBJECT\n"
                                                 "signals:\n    void ping(int);\n};\n"));
    ASSERT_TRUE(write(dir.filePath("src/late.cpp"),
                      "#include \"Late.h\"\n"
                      "int late() { Late l; int got = 0;\n"
                      "  QObject::connect(&l, &Late::ping, [&](int v) { got = v; });\n"
                      "  emit l.ping(4); return got; }\n"));
    build();
    EXPECT_EQ(runProbe(), 4);
    EXPECT_TRUE(build().contains(QLatin1String("no work to do")));
}

} // namespace

namespace {

QString buildFolder() { return QFileInfo(QStringLiteral(MORVANE_EXE)).absolutePath(); }

int run(const QString &program, const QStringList &args, QString *output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return -1;
    *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

// The install step puts the program, a valid desktop entry, its icon in the
// hicolor theme and the preset file type under a prefix.
TEST(InstallStep, DesktopEntryIconAndPresetType)
{
    QTemporaryDir prefix;
    QString out;
    ASSERT_EQ(run(QStringLiteral("cmake"), {"--install", buildFolder(), "--prefix", prefix.path()}, &out), 0)
        << out.toStdString();
    const QDir root(prefix.path());
    EXPECT_TRUE(QFileInfo(root.filePath("bin/morvane")).isExecutable());

    const QString entry = root.filePath("share/applications/morvane.desktop");
    ASSERT_TRUE(QFileInfo::exists(entry));
    EXPECT_EQ(run(QStringLiteral("desktop-file-validate"), {entry}, &out), 0) << out.toStdString();
    QFile entryFile(entry);
    ASSERT_TRUE(entryFile.open(QIODevice::ReadOnly));
    const QByteArray entryText = entryFile.readAll();
    EXPECT_TRUE(entryText.contains("\nExec=morvane %F\n"));
    EXPECT_TRUE(entryText.contains("\nIcon=morvane\n"));
    EXPECT_TRUE(entryText.contains("application/x-morvane-preset;"));

    QFile icon(root.filePath("share/icons/hicolor/256x256/apps/morvane.png"));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    EXPECT_TRUE(icon.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));

    QFile mime(root.filePath("share/mime/packages/morvane.xml"));
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    const QByteArray mimeText = mime.readAll();
    EXPECT_TRUE(mimeText.contains("type=\"application/x-morvane-preset\""));
    EXPECT_TRUE(mimeText.contains("<glob pattern=\"*.prf\"/>"));
}
