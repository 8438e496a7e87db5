#include "watch/WatchList.h"

#include <QFileInfo>
#include <QSet>

namespace WatchList {

namespace {

const QByteArray kSeparator = "+++";

QByteArray escaped(const QString &cell)
{
    QByteArray out;
    for (char c : cell.toUtf8()) {
        switch (c) {
        case '%': out += "%25"; break;
        case '+': out += "%2B"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        default: out += c;
        }
    }
    return out;
}

QString unescaped(const QByteArray &cell)
{
    // Only the four escapes we write; any other "%" stays as it is.
    QByteArray out;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (cell[i] == '%' && i + 2 < cell.size()) {
            const QByteArray code = cell.mid(i + 1, 2).toUpper();
            const char c = code == "25" ? '%' : code == "2B" ? '+' : code == "0D" ? '\r' : code == "0A" ? '\n' : 0;
            if (c) {
                out += c;
                i += 2;
                continue;
            }
        }
        out += cell[i];
    }
    return QString::fromUtf8(out);
}

// The watched extensions as the program has always listed them.
const QSet<QString> &extensions()
{
    static const QSet<QString> set = [] {
        const QString joined = QStringLiteral(
            ".prf.flv.mov.dv.vob.3gp.mkv.mka.mod.3g2.mtv.roq.gsm.mj2.mpc.mp4.m4v.mpe.mpeg.mpg.m1s.m1v.m1a.m75.m15."
            "mp2.mpm.mpv.mpa.m4a.m4r.mp3.swa.aac.adts.wav.bwf.flac.ogg.ac3.mp1.ape.wv.dca.ea3.mpc.mlp.sox.r3d.ogm."
            "aiff.aif.aifc"
            ".cdda.mm.m2t.m2ts.ts.tod.mts.swf.nuv.pva.nsv.mvi.mlp.flic.fli.avs.flc.mxf.dvd.divx.xvid.h264.h265.264."
            "265.smk.qcp.oma.sox.ogm.ogv.trp.webm.rm.r3d.vdr.evo.gxf.cavs.rmvb.dvr-ms.amv.avi.wtv.wmv.wma.wm.asf."
            "wvx.wmx.wax.asx"
            ".wmv.wma.wm.asf.ass.wvx.wmx.wax.asx.mpe.mpeg.mpg.m1s.m1v.m1a.m75.m15.mp2.mpm.mpv.mpa.caf.dav"
            ".avi.mp4.m4v.mpeg.mkv.mka.dv.divx.xvid.mov.mpg.ts.ps.m2ts.vob.mxf.webm.gfx.flv.ogg.3gp.ogv.asf.rm.cavs."
            "amv.mtv.h264.h265.m2v.mts.wmv.gif.ogm.mp3.aac.m4a.ac3.wav.pcm.wma.flac.alac.dts.dpx.thd.aax.pvr.");
        QSet<QString> s;
        for (const QString &e : joined.split(QLatin1Char('.'), Qt::SkipEmptyParts))
            s.insert(e.toLower());
        return s;
    }();
    return set;
}

} // namespace

QByteArray listFileText(const QList<Row> &rows)
{
    QByteArray text;
    for (const Row &row : rows) {
        for (const QString &cell : row)
            text += escaped(cell) + kSeparator;
        text += '\r';
    }
    return text + '\n';
}

QList<Row> parseListFile(const QByteArray &text)
{
    QList<QByteArray> fields;
    qsizetype from = 0;
    for (qsizetype at; (at = text.indexOf(kSeparator, from)) >= 0; from = at + kSeparator.size())
        fields << text.mid(from, at - from);
    fields << text.mid(from);
    QList<Row> rows;
    for (qsizetype r = 0; r + 8 <= fields.size(); r += 8) {
        Row row;
        QByteArray first = fields[r];
        while (first.startsWith('\r'))
            first.remove(0, 1);
        row[0] = unescaped(first);
        for (int c = 1; c < 8; ++c)
            row[c] = unescaped(fields[r + c]);
        rows << row;
    }
    return rows;
}

bool watchedExtension(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return false;
    return extensions().contains(name.mid(dot + 1).toLower());
}

bool ready(const FileState &now, const Recorded &before, qint64 settleMs)
{
    return now.exists && before.valid && now.size > 0 && now.size == before.size && now.mtimeNs == before.mtimeNs
           && now.ageMs >= settleMs && !now.openForWriting;
}

} // namespace WatchList
