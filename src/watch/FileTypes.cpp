#include "watch/FileTypes.h"

#include <QFileInfo>
#include <QStringList>

namespace {

constexpr FileTypeRow kMedia[] = {
    {"pVideoMp4", "video/mp4", ".mp4;.m4v", "mpg4", "TVOD"},
    {"pVideoXMsWmv", "video/x-ms-wmv", ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", "ASF_", "TVOD"},
    {"pVideoAvi", "video/avi", ".avi;.vfw;.avi", "VfW ", "TVOD"},
    {"pAudioM4a", "audio/m4a", ".m4a;.m4r", "M4A ", "hook"},
    {"pAudioAiff", "audio/aiff", ".aiff;.aif;.aifc;.cdda", "AIFF", "TVOD"},
    {"pAudioAac", "audio/aac", ".aac;.adts", "adts", "TVOD"},
    {"pAudioMp3", "audio/mp3", ".mp3;.swa", "Mp3 ", "TVOD"},
    {"pAudioWav", "audio/wav", ".wav;.bwf", ".WAV", "TVOD"},
    {"pMpeg", "video/mpeg", ".mpe;.mpeg;.mpg;.m1s;.m1v;.m1a;.m75;.m15;.mp2;.mpm;.mpv;.mpa", "MPEG", "TVOD"},
    {"pVideoFlv", "video/flv", ".flv", "FLV", "TVOD"},
    {"pAudioFlac", "audio/flac", ".flac", "FLAC", "TVOD"},
    {"pAudioOgg", "audio/ogg", ".ogg", "OGG", "TVOD"},
    {"pVideoMov", "video/mov", ".mov", "MOV", "TVOD"},
    {"pVideoDv", "video/dv", ".dv", "DV", "TVOD"},
    {"pAudioAc3", "audio/ac3", ".ac3", "AC3", "TVOD"},
    {"pAudioMp1", "audio/mp1", ".mp1", "MP1", "TVOD"},
    {"pAudioApe", "audio/ape", ".ape", "APE", "TVOD"},
    {"pAudioWavpack", "audio/wavpack", ".wv", "WV", "TVOD"},
    {"pVideoVob", "video/vob", ".vob", "VOB", "TVOD"},
    {"pVideo3gp", "video/3gp", ".3gp", "3GP", "TVOD"},
    {"pVideoMkv", "video/mkv", ".mkv", "MKV", "TVOD"},
    {"pVideoMod", "video/mod", ".mod", "MOD", "TVOD"},
    {"pVideo3g2", "video/3g2", ".3g2", "3g2", "TVOD"},
    {"pVideoMtv", "video/mtv", ".mtv", "MTV", "TVOD"},
    {"pVideoRoq", "video/roq", ".roq", "ROQ", "TVOD"},
    {"pVideoGsm", "video/gsm", ".gsm", "GSM", "TVOD"},
    {"pVideoMj2", "video/mj2", ".mj2", "MJ2", "TVOD"},
    {"pAudioMpc", "audio/mpc", ".mpc", "MPC", "TVOD"},
    {"pAudioDca", "audio/dca", ".dca", "DCA", "TVOD"},
    {"pAudioEac3", "Audio/eac3", ".eac3", "EAC3", "TVOD"},
    {"pVideoMm", "Video/mm", ".mm", "MM", "TVOD"},
    {"pVideoM2t", "Video/m2t", ".m2t", "M2T", "TVOD"},
    {"pVideoM2ts", "Video/m2ts", ".m2ts", "M2TS", "TVOD"},
    {"pVideoTod", "Video/tod", ".tod", "TOD", "TVOD"},
    {"pVideoMTS", "Video/mts", ".mts", "MTS", "TVOD"},
    {"pVideoSwf", "Video/swf", ".swf", "SWF", "TVOD"},
    {"pVideoNuv", "Video/nuv", ".nuv", "NUV", "TVOD"},
    {"pVideoPva", "Video/pva", ".pva", "PVA", "TVOD"},
    {"pVideoNsv", "Video/nsv", ".nsv", "NSV", "TVOD"},
    {"pVideoMvi", "Video/mvi", ".mvi", "MVI", "TVOD"},
    {"pAudioMlp", "Audio/mlp", ".mlp", "MLP", "TVOD"},
    {"pVidioFlic", "Vidio/flic", ".flic;.fli", "FLIC", "TVOD"},
    {"pVideoDxa", "Video/dxa", ".dxa", "DXA", "TVOD"},
    {"pVideoAvs", "Video/avs", ".avs", "AVS", "TVOD"},
    {"pVideo", "Video/FLC", ".flc", "FLC", "TVOD"},
    {"pVideoMXF", "Video/MXF", ".mxf", "MXF", "TVOD"},
    {"pVideoTS", "Video/TS", ".ts", "TS", "TVOD"},
    {"pVideoDVD", "Video/DVD", ".dvd", "DVD", "TVOD"},
    {"pVideoDIVX", "Video/DIVX", ".divx", "DIVX", "TVOD"},
    {"pVideoXVID", "Video/XVID", ".xvid", "XVID", "TVOD"},
    {"pVideoH264", "Video/H264", ".h264", "H264", "TVOD"},
    {"pVideoSMK", "Video/SMK", ".smk", "SMK", "TVOD"},
    {"pVideoQCP", "Video/QCP", ".qcp", "QCP", "TVOD"},
    {"pAudioOMA", "Audio/OMA", ".oma", "OMA", "TVOD"},
    {"pAudioSOX", "Audio/SOX", ".sox", "SOX", "TVOD"},
    {"pAudioOGM", "Audio/OGM", ".ogm", "OGM", "TVOD"},
    {"pAudioOGV", "Audio/OGV", ".ogv", "OGV", "TVOD"},
    {"pVideoTRP", "Video/TRP", ".trp", "TRP", "TVOD"},
    {"pVideoWEBM", "Video/WEBM", ".webm", "WEBM", "TVOD"},
    {"pVideoRM", "Video/RM", ".rm", "RM", "TVOD"},
    {"pAudioR3D", "Audio/R3D", ".r3d", "R3D", "TVOD"},
    {"pVideoVDR", "Video/VDR", ".vdr", "VDR", "TVOD"},
    {"pVideoEVO", "Video/EVO", ".evo", "EVO", "TVOD"},
    {"pVideoGxf", "Video/gxf", ".gxf", "GXF", "TVOD"},
    {"pFFmpeg", "FFmpeg", "FFMPEG", "FFmpeg", "TVOD"},
    {"pVideoCavs", "Video/cavs", ".cavs", "CAVS", "TVOD"},
    {"pVIDEO_TS", "special/folder", "", "fold", "MACS"},
    {"pVideo264", "Video/264", ".264", "", "TVOD"},
    {"pVideoRMVB", "Video/RMVB", ".rmvb", "RMVB", "TVOD"},
    {"pVideoDvrMs", "Video/.dvr-ms", ".dvr-ms", "DVR-MS", "TVOD"},
    {"pVideoAMV", "Video/AMV", ".amv", "AMV", "TVOD"},
    {"pVideoDPX", "Video/DPX", ".dpx", "DPX", "TVOD"},
    {"pPVR", "Video/PVR", ".pvr", "PVR", ""},
    {"pWMA", "audio/wma", ".wma", "WMA", "TVOD"},
};

constexpr FileTypeRow kLookupTables[] = {
    {"pVideoCube", "Video/Cube", ".cube", "", "TVOD"},
    {"pVideiDat", "Video/dat", ".dat", "", ""},
    {"pVideo3dl", "Video/3dl", ".3dl", "", ""},
    {"pVideom3d", "Video/m3d", ".m3d", "", ""},
};

const QString kProgram = QStringLiteral("FFMPEG");

} // namespace

QString FileTypeSet::All() const
{
    QString all;
    for (const FileTypeRow &row : m_rows)
        all += QLatin1String(row.name) + QLatin1Char(';');
    return all;
}

QString FileTypeSet::dialogFilter() const
{
    QStringList patterns;
    auto add = [&](const QString &p) {
        if (!patterns.contains(p))
            patterns << p;
    };
    for (const FileTypeRow &row : m_rows) {
        for (const QString &ext : QString::fromLatin1(row.extensions).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (ext == kProgram) {
                add(QStringLiteral("ffmpeg"));
                continue;
            }
            add(QLatin1Char('*') + ext.toLower());
            add(QLatin1Char('*') + ext.toUpper());
        }
    }
    return QStringLiteral("%1 (%2)").arg(QLatin1String(m_label), patterns.join(QLatin1Char(' ')));
}

bool FileTypeSet::accepts(const QString &fileName) const
{
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ext = dot < 0 ? QString() : name.mid(dot);
    for (const FileTypeRow &row : m_rows) {
        for (const QString &listed : QString::fromLatin1(row.extensions).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (listed == kProgram) {
                if (name.compare(QLatin1String("ffmpeg"), Qt::CaseInsensitive) == 0)
                    return true;
            } else if (ext.size() > 1 && ext.compare(listed, Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
    }
    return false;
}

const FileTypeSet &FileTypes1()
{
    static const FileTypeSet set(kMedia, "Media files");
    return set;
}

const FileTypeSet &FileTypes11()
{
    static const FileTypeSet set(kLookupTables, "Lookup tables");
    return set;
}
