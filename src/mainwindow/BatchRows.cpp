// Painting and hover tracking of the batch list's rows.
#include "mainwindow/BundlePictures.h"
#include "mainwindow/Graphics.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WindowCalls.h"
#include "platform/Framework.h"
#include "text/Translations.h"

#include <algorithm>
#include <cmath>

namespace {

int itrunc(double v) { return int(std::trunc(v)); }
constexpr quint32 kShadowColour = 0x00373737;  // 55, 55, 55, opaque

void drawScaled(Graphics &g, const QString &picture, double x, double y, double w, double h)
{
    const QImage img = BundlePictures::get(picture);
    if (!img.isNull())
        g.DrawPicture(img, x, y, w, h, 0, 0, img.width(), img.height());
}

QString startButtonPicture(qint64 status, bool converted, bool lit)
{
    if (status == 0 && !converted)
        return lit ? QStringLiteral("time_play_84_over.png") : QStringLiteral("time_play_84.png");
    if (status == 0)
        return lit ? QStringLiteral("time_play_green84_over.png") : QStringLiteral("time_play_green_84.png");
    if (status == 1)
        return lit ? QStringLiteral("time_cue_84_over.png") : QStringLiteral("time_cue_84.png");
    return lit ? QStringLiteral("time_stop_84_over.png") : QStringLiteral("time_stop_84.png");
}

} // namespace

bool MainWindow::BatchListBox_CellTextPaint(Graphics &g, qint64 row, qint64 column)
{
    if (column != 0)
        return true;
    g.SaveState();
    g.setSmoothImages(false);
    g.TextFont = QStringLiteral("HelveticaNeue-Light");
    if (row < 0 || row > Properties::batchList.size() - 1) {
        g.RestoreState();
        return false;
    }
    // Hold the item for the whole paint, whatever happens to the list meanwhile.
    const std::shared_ptr<batchObject> item = Properties::batchList.at(row);
    const double LW = BatchListBox->viewport()->width();
    const double LH = BatchListBox->viewport()->height();
    const double CW = g.Width();
    const bool underPointer = Properties::mouserow == row;

    item->AnimationPos = underPointer ? 36 : -1;

    g.ForeColor = BatchListBox->Selected(int(row)) ? QColor(138, 138, 138) : QColor(123, 123, 123);
    g.FillRect(0, 0, LW, LH);

    // Every selected row shows the mark (Select All selects them all).
    if (row == Properties::selectedBatch || BatchListBox->Selected(int(row))) {
        CGSetShadow(g, 2, 2, 5.5, kShadowColour);
        drawScaled(g, QStringLiteral("LeftPointer.png"), LW - 24, 48, 22, 44);
        CGClearShadow(g);
    }

    g.ForeColor = QColor(93, 93, 93);
    g.DrawLine(0, 149, LW, 149);
    g.ForeColor = QColor(139, 139, 139);
    g.DrawLine(0, 0, LW, 0);

    if (!item->screenshot.isNull()) {
        CGSetShadow(g, 2, 2, 5.5, kShadowColour);
        g.DrawPicture(item->screenshot, 32, itrunc((130 - item->screenshot.height()) * 0.5));
        CGClearShadow(g);
    }

    const QString name = item->sourcePath ? item->sourcePath->name() : QString();
    g.ForeColor = QColor(245, 245, 245);
    g.TextSize = 15;
    // The lines level with the start button (52 to 94) end before it.
    const double beforeButton = CW - 85 - 10;
    g.DrawString(name + QStringLiteral("  (") + item->Filesize + QStringLiteral(")"), 240, 57,
                 std::min(LW - 140, beforeButton - 240));
    g.TextSize = 12;
    const FileRef folder = item->sourcePath ? item->sourcePath->parent() : FileRef();
    g.DrawString(folder ? folder->nativePath() : QString(), 240, 71, std::min(LW - 140, beforeButton - 240));

    g.ForeColor = QColor(255, 255, 255);
    g.DrawString(item->PlayTime, 80, 142);

    g.ForeColor = QColor(235, 235, 235);
    g.Bold = true;
    g.DrawString(QStringLiteral("Video: "), 240, 101);
    g.Bold = false;
    const QString sep = QStringLiteral("  ");
    g.DrawString(item->VideoCodec + sep + item->VideoPixelFormat + sep + item->VideoResolution + sep
                     + item->VideoSARDAR + sep + item->VideoBitrate + sep + item->VideoFPS,
                 280, 101, std::min(LW - 320, beforeButton - 280));

    QString audio;
    if (item->AudioCodec.isEmpty()) {
        audio = QStringLiteral("N/A");
    } else {
        g.Bold = true;
        g.DrawString(QStringLiteral("Audio: "), 240, 118);
        audio = item->AudioCodec + sep + item->AudioSampleRate + sep + item->AudioChannels + sep + item->AudioBitrate;
        if (item->AudioChannelCount != 1)
            audio += QStringLiteral(" (ADDITIONAL ") + QString::number(item->AudioChannelCount - 1)
                   + QStringLiteral(" AUDIO STREAMS)");
    }
    g.Bold = false;
    g.DrawString(audio, 281, 118, LW - 320);

    g.Bold = true;
    g.DrawString(QStringLiteral("Subtitles: "), 240, 136);
    g.Bold = false;
    g.DrawString(item->SubtitlesStreamsLanguages, 299, 136, LW - 320);

    const bool converting = item->IsConverting.load();
    g.ForeColor = (Properties::PresetButtonHighlighted && underPointer && !converting) ? QColor(140, 140, 140)
                                                                                       : QColor(115, 115, 115);
    g.FillRect(240, 13, 230, 25);
    if (!converting)
        drawScaled(g, QStringLiteral("updownarrows.png"), 452, 18, 7, 14);
    g.ForeColor = QColor(255, 255, 255);
    g.TextSize = 14;
    g.DrawString(item->EncodePresetName, 252, 30);
    g.TextSize = 12;

    // Progress band.
    const double P = double(item->AnimationProgressPos);
    Properties::inspring = itrunc(CW * 0.5 - 100);
    const double I = double(Properties::inspring);
    g.ForeColor = QColor(110, 110, 110);
    g.FillRect(I, P - 65, 390, 65);
    g.ForeColor = QColor(255, 255, 255);
    g.TextSize = 12;
    g.Bold = false;
    g.DrawString(QStringLiteral("Filesize   ") + item->EncodedFileSize.get(), I + 90, P - 12);
    g.DrawString(QStringLiteral("Time       ") + item->EncodeElapsedTime, I + 90, P - 28);
    g.DrawString(QStringLiteral("Remaining   ") + item->EncodeRemainingTime, I + 210, P - 28);
    // The job's own text says "Encoding.." all through the run, a paused one too.
    const bool paused = Properties::isPaused && item->status.load() == 2;
    g.DrawString(paused ? QStringLiteral("Paused") : item->StatusText.get(), I + 90, P - 46);

    drawScaled(g,
               (Properties::ProgressSheetHighlighted && underPointer) ? QStringLiteral("TabCloseH.png")
                                                                      : QStringLiteral("TabCloseHLight.png"),
               I + 360, P - 37, 18, 15);

    // An unknown total shows "??" and a nearly full ring; the item itself is left alone.
    double progress = item->Encoding_Progress.load();
    QString pct;
    if (!std::isfinite(progress)) {
        pct = QStringLiteral("??");
        progress = 99;
    } else {
        pct = Format(progress, QStringLiteral("#"));
    }

    g.ForeColor = QColor(153, 153, 153);
    g.FillOval(I + 16, P - 55, 50, 50);
    g.FillArc(I + 41, P - 30, 50, 50, -1.57, progress * 0.0628318530718, QColor(0, 0, 204));
    g.ForeColor = QColor(110, 110, 110);
    g.DrawOval(I + 16, P - 55, 50, 50);
    g.DrawOval(I + 16, P - 55, 51, 51);
    g.DrawOval(I + 16, P - 55, 52, 52);
    if (row == 0)
        g.FillOval(I + 20, P - 51, 42, 42);
    else
        g.FillOval(I + 21, P - 50, 40, 40);
    g.ForeColor = QColor(255, 255, 255);
    g.TextSize = 12;
    const int h = itrunc(g.StringWidth(pct + QStringLiteral("%")) * 0.5);
    g.TextSize = 20;
    g.DrawString(pct, I + 37 - h, P - 24);
    g.TextSize = 10;
    g.DrawString(QStringLiteral("%"), I + 37 + h, P - 24);

    if (item->AnimationPos >= 0)
        InfoButtonPosX = qint64(CW) - 105;

    if (Properties::isMakeISOorMerging) {
        g.RestoreState();
        return false;
    }

    const bool startLit = Properties::StartButtonHighlighted && underPointer;
    drawScaled(g, startButtonPicture(item->status.load(), item->IsConverted, startLit), CW - 85, 52, 42, 42);
    // Its last run failed: a red mark on the start button, so the row does not
    // look untouched (the error window may have been closed long ago).
    if (item->LastRunFailed && item->status.load() == 0) {
        g.ForeColor = QColor(214, 40, 40);
        g.FillOval(CW - 56, 48, 18, 18);
        g.ForeColor = QColor(255, 255, 255);
        g.TextFont = QStringLiteral("Helvetica Neue");
        g.TextSize = 13;
        g.Bold = true;
        g.DrawString(QStringLiteral("!"), CW - 47 - g.StringWidth(QStringLiteral("!")) * 0.5, 62);
        g.Bold = false;
    }

    if (item->IsConverted) {
        const bool lit = Properties::ShowEncodedFileHighlighted && underPointer;
        drawScaled(g, lit ? QStringLiteral("download_64_over.png") : QStringLiteral("download_64.png"), CW - 35, 8,
                   32, 32);
    }
    g.RestoreState();
    return false;
}

bool MainWindow::BatchListBox_CellBackgroundPaint(Graphics &g, qint64 row, qint64)
{
    const double CW = g.Width();
    const double LW = BatchListBox->viewport()->width();
    const double LH = BatchListBox->viewport()->height();
    g.SaveState();
    g.setSmoothImages(false);
    g.ForeColor = QColor(76, 76, 76);
    g.FillRect(0, 0, LW, LH);
    if (row == 0) {
        g.RestoreState();
        return true;
    }
    if (row == BatchListBox->ListCount()) {
        g.ForeColor = overDropSquare ? QColor(73, 72, 73) : QColor(70, 69, 70);
        g.FillRoundRect(itrunc(CW * 0.5 - 40), 20, 80, 80, 20, 20);
        g.ForeColor = QColor(204, 204, 204);
        g.PenWidth = 1;
        const int cx = itrunc(CW * 0.5);
        g.DrawLine(cx, 40, cx, 80);
        g.DrawLine(itrunc(CW * 0.5 - 16), 65, cx, 80);
        g.DrawLine(itrunc(CW * 0.5 + 16), 65, cx, 80);
        CGSetShadow(g, 0, 1, 12.5, kShadowColour);
        g.DrawLine(0, -2, LW, -2);
        CGClearShadow(g);
        g.TextFont = QStringLiteral("Helvetica Neue Thin");
        g.TextSize = 16;
        g.ForeColor = QColor(204, 204, 204);
        const QString caption = Translations::DropFilesHere();
        g.DrawString(caption, itrunc(CW * 0.5 - g.StringWidth(caption) * 0.5), 126);
    }
    CGSetShadow(g, -2, -10, 7.0, kShadowColour);
    g.PenWidth = 2;
    g.DrawLine(LW, 0, LW, LH);
    CGClearShadow(g);
    g.RestoreState();
    return true;
}

void MainWindow::BatchListBox_MouseMove(qint64 x, qint64 y)
{
    const int LW = BatchListBox->viewport()->width();
    const int LH = BatchListBox->viewport()->height();
    const int r = BatchListBox->RowFromXY(int(x), int(y));
    if (r != Properties::mouserow) {
        Properties::mouserow = BatchListBox->RowFromXY(int(x), int(y));
        BatchListBox->InvalidateRect(QRect(LW - 185, 0, 185, LH));
    }
    if (Properties::isAnimating)
        return;
    const double fy = double(y) / 150.0;
    const int w = itrunc((fy - std::floor(fy)) * 100);
    const double half = LW * 0.5;
    Properties::ProgressSheetHighlighted = w >= 1 && w <= 41 && x > half - 98 && x < half + 294;
    Properties::PresetButtonHighlighted = w >= 9 && w <= 26 && x >= 246 && x <= 476;
    Properties::StartButtonHighlighted = w >= 37 && w <= 63 && x > InfoButtonPosX + 25 && x < InfoButtonPosX + 67;
    Properties::ShowEncodedFileHighlighted = w >= 7 && w <= 24 && x > InfoButtonPosX + 79 && x < InfoButtonPosX + 105;
    overDropSquare = Properties::mouserow == -1;
    BatchListBox->Invalidate(false);
}

void MainWindow::BatchListBox_MouseExit()
{
    Properties::mouserow = -1;
    BatchListBox->Invalidate(true);
}
