#include "platform/FolderItem.h"
#include "platform/SpecialFolders.h"
#include "platform/Tools.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(SpecialFolders, PrivateTemporaryIsOwnerOnlyAndJobFoldersAreUnique)
{
    const QString tmp = SpecialFolders::privateTemporary();
    ASSERT_FALSE(tmp.isEmpty());
    EXPECT_EQ(tmp, SpecialFolders::privateTemporary());
    EXPECT_EQ(QFileInfo(tmp).absolutePath(), QFileInfo(SpecialFolders::systemTemporary()).absoluteFilePath());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(tmp).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());

    QSet<QString> jobs;
    for (int i = 0; i < 20; ++i) {
        const QString job = SpecialFolders::makeJobFolder();
        ASSERT_FALSE(job.isEmpty());
        EXPECT_TRUE(QFileInfo(job).isDir());
        EXPECT_EQ(QFileInfo(job).absolutePath(), tmp);
        jobs.insert(job);
    }
    EXPECT_EQ(jobs.size(), 20);
}

TEST(SpecialFolders, StandardLocations)
{
    // Keep the real data folder untouched.
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_TRUE(SpecialFolders::appFolder().endsWith("/Morvane6"));
    EXPECT_TRUE(SpecialFolders::appFolder().startsWith(SpecialFolders::applicationData()));
    EXPECT_TRUE(SpecialFolders::ensureAppFolder());
    EXPECT_TRUE(QFileInfo(SpecialFolders::appFolder()).isDir());
    EXPECT_EQ(SpecialFolders::home(), QDir::homePath());
    for (const QString &p : {SpecialFolders::preferences(), SpecialFolders::desktop(), SpecialFolders::documents(),
                             SpecialFolders::movies(), SpecialFolders::applicationData()})
        EXPECT_TRUE(QDir::isAbsolutePath(p)) << p.toStdString();
    QDir(SpecialFolders::appFolder()).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

TEST(Tools, FindsTheDebianTools)
{
    EXPECT_TRUE(findTool("mediainfo").endsWith("/mediainfo"));
    EXPECT_TRUE(findTool("atools").endsWith("/dvdauthor"));
    const QString iso = findTool("isotool");
    EXPECT_TRUE(iso.endsWith("/genisoimage") || iso.endsWith("/mkisofs")) << iso.toStdString();
    EXPECT_TRUE(findTool("no-such-tool-here").isEmpty());
    EXPECT_TRUE(findTool("../bin/sh").isEmpty());
}

TEST(FileNames, NameWithoutExtension)
{
    const struct
    {
        const char *name, *without;
    } cases[] = {
        {"clip.mov", "clip"},
        {"a.b.c", "a.b"},
        {"noext", "noext"},
        {"a.", "a"},
        {".srt", ".srt"},       // a hidden file's name has no extension
        {".hidden.srt", ".hidden"},
        {"", ""},
        {"my.dir/noext", "my.dir/noext"}, // a folder's dot is no extension
        {"/m/my.dir/clip.mov", "/m/my.dir/clip"},
        {"/m/my.dir/.srt", "/m/my.dir/.srt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nameWithoutExtension(QString::fromUtf8(c.name)), QString::fromUtf8(c.without)) << c.name;
    EXPECT_EQ(nameWithoutExtension(FolderItem(QStringLiteral("/m/my.dir/noext")).name()), QStringLiteral("noext"));
}
