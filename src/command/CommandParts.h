#pragma once
#include "platform/FolderItem.h"

#include <QString>

class batchObject;

// Helpers shared by the builder's own sections.
namespace EncodeFunctions {

// Line n (from 1) of a probe text; "" past the last line.
QString probeLine(const QString &probeText, qint64 n);
// "0:1" out of "Stream #0:1(eng): Audio: ..."; "" for a line without one.
QString streamSpecifier(const QString &line);
// The part of the specifier after its first ":" ("1" for "0:1").
QString streamNumber(const QString &line);

// Video records that map a source stream: none when the source has no video
// stream, whatever records the preset left on the item.
qint64 mappedVideoCount(const batchObject &item);

// Extension of a file name without its dot ("" when there is none).
QString nameExtension(const QString &name);

// The first of base + ext, base_0 + ext ... base_100 + ext in folder that
// neither exists nor is the output of another batch item than index; null when
// every one is taken.
FileRef freeOutputName(const FileRef &folder, const QString &base, const QString &ext, qint64 index);

// The typed option text cut into words by the shell's quoting rules, each word
// escaped and preceded by one blank. ok is false when the text cannot be read
// (an open quote); the result is then empty.
QString customOptionWords(const QString &typed, bool *ok);

// The sections of one build, each a text whose options begin with one blank.
struct BuildSections
{
    QString customDecode;
    QString customEncode;
    QString mainInput;
    QString mapping;
    QString audio;
    QString general;
    QString advanced;
    QString metadata;
    QString container;
    QString subtitle;
    QString audioFilter;
    QString videoFilter;
    QString extraOutputs;
};

// Folds the side texts the compilers left in the scratch state into the
// sections of a build of item index whose output is output.
void foldSideTexts(qint64 index, BuildSections &sections, const FileRef &output, bool concatMerge, bool muteAudio);

// Adjustments of the merge and images-to-movie modes to a build of item index.
// A false result refuses the build with why.
void applyComplexFilterMerge(BuildSections &sections);
bool applyConcatMerge(qint64 index, BuildSections &sections, QString *why);
void applyImagesToMovie(BuildSections &sections);

} // namespace EncodeFunctions
