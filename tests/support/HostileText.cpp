/*
 * Sets up the traps and the hostile cases, and provides the helpers that inspect what a view ended
 * up showing. Traps fills its temporary folder with a FIFO, a red PNG and an HTML page, then
 * starts a thread that keeps polling every listed FIFO for a reader. The thread and the test share
 * m_fifos under m_mutex, and m_opened and m_stop are atomics. hugePng writes a PNG by hand with
 * zlib.
 */
#include "tests/support/HostileText.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace HostileText {

// Each step returns at its first failure, leaving m_ready false and no watcher thread, so a test
// checks ready() before relying on any trap.
Traps::Traps()
{
    if (!m_folder.isValid())
        return;
    if (!makeFifo(fifoPath()))
        return;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    if (!picture.save(picturePath(), "PNG"))
        return;
    QFile page(pagePath());
    if (!page.open(QIODevice::WriteOnly) || page.write("<p>LOCAL FILE READ</p>") <= 0)
        return;
    page.close();
    // The watcher starts only once every file exists; it uses this, so the destructor must join it
    // before the members are destroyed.
    m_watcher = std::make_unique<std::thread>([this] { watch(); });
    m_ready = true;
}

Traps::~Traps()
{
    // Whatever opens them after the trap is gone finds nothing to wait on.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const QByteArray& fifo : m_fifos)
            ::unlink(fifo.constData());
    }
    // The watcher sees the flag at its next round, at most about 20 ms later, and join waits for
    // that round to end.
    m_stop.store(true);
    if (m_watcher)
        m_watcher->join();
}

QString Traps::fifoPath() const
{
    return m_folder.filePath(QStringLiteral("fifo.png"));
}

QString Traps::picturePath() const
{
    return m_folder.filePath(QStringLiteral("local.png"));
}

QString Traps::pagePath() const
{
    return m_folder.filePath(QStringLiteral("local.html"));
}

bool Traps::makeFifo(const QString& path)
{
    const QByteArray fifo = QFile::encodeName(path);
    // mkfifo fails when the path already exists, so each path gives at most one FIFO, and a FIFO
    // is listed only after it was made.
    if (::mkfifo(fifo.constData(), 0600) != 0)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fifos.append(fifo);
    return true;
}

void Traps::watch()
{
    while (!m_stop.load()) {
        // A copy taken under the lock lets the opens below run without holding the mutex, so
        // makeFifo never waits on them.
        QList<QByteArray> fifos;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            fifos = m_fifos;
        }
        for (const QByteArray& fifo : fifos) {
            // Opening for writing without waiting succeeds only while a
            // reader has the FIFO open; closing at once gives that reader
            // its end.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                // The flag stays set until reset(), so a reader seen once is reported however
                // briefly it kept the FIFO open.
                m_opened.store(true);
                ::close(fd);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

QList<case_t> cases(const Traps& traps)
{
    const QString fifo = traps.fifoPath();
    const QString page = QStringLiteral("file://") + traps.pagePath();
    return {
        {"Entities", QStringLiteral("Service &quot;Brelt Connectivity&quot; failed, C:\\R&amp;D\\a.cab &lt;x&gt;")},
        {"Bold", QStringLiteral("<b>Beta</b> Dorod")},
        {"ImageOfAFifo", QStringLiteral("<img src=\"%1\"> and <img src=\"file://%1\">").arg(fifo)},
        {"FileLink", QStringLiteral("<a href=\"%1\">read me</a>").arg(page)},
        {"JavascriptLink", QStringLiteral("<a href=\"javascript:alert(1)\">run me</a>")},
        {"RightToLeftOverride", QStringLiteral("Brelt ") + kRightToLeftOverride + QStringLiteral("Dorod")},
        {"FiveThousandCharacters", QString(5000, QLatin1Char('W'))},
    };
}

namespace {

// Writes one PNG chunk: the data's length as four big-endian bytes, the four-byte type, the data,
// then a CRC-32 computed over type and data but not over the length.
void appendChunk(QByteArray* png, const char* type, const QByteArray& data)
{
    uchar length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    png->append(reinterpret_cast<const char*>(length), 4);
    QByteArray typed(type, 4);
    typed.append(data);
    png->append(typed);
    uchar crc[4];
    qToBigEndian<quint32>(quint32(::crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))),
                          crc);
    png->append(reinterpret_cast<const char*>(crc), 4);
}

} // namespace

QByteArray hugePng(int width, int height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), reinterpret_cast<uchar*>(header.data()));
    qToBigEndian<quint32>(quint32(height), reinterpret_cast<uchar*>(header.data()) + 4);
    header[8] = 8; // bits per sample
    header[9] = 6; // RGBA
    appendChunk(&png, "IHDR", header);
    // Each row: filter byte 0 and zero pixels, deflated as a stream.
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    // One row is a filter byte plus width x 4 zero bytes, e.g. 4001 bytes for width 1000, and the
    // same row is fed to deflate height times.
    const QByteArray row(1 + width * 4, '\0');
    QByteArray compressed;
    QByteArray buffer(1 << 16, '\0');
    for (int y = 0; y < height; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.constData()));
        stream.avail_in = uInt(row.size());
        // Only the last row is passed with Z_FINISH, which closes the deflate stream.
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // The output buffer is drained again while deflate fills it completely, since a full
        // buffer means more output may be waiting.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            compressed.append(buffer.constData(), buffer.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    appendChunk(&png, "IDAT", compressed);
    appendChunk(&png, "IEND", QByteArray());
    return png;
}

QString readable(const QString& shownPlainText)
{
    QString text = shownPlainText;
    text.remove(QChar(0x2068));
    text.remove(QChar(0x2069));
    // The rich-text engine writes a no-break space for a plain one in places.
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
}

bool isPicture(const QVariant& resource)
{
    QImage image;
    // Only QImage and QPixmap resources are read; any other type leaves the image null, which
    // counts as no picture.
    if (resource.userType() == QMetaType::QImage)
        image = resource.value<QImage>();
    else if (resource.userType() == QMetaType::QPixmap)
        image = resource.value<QPixmap>().toImage();
    // A refused picture is answered with one clear pixel.
    const bool clearPixel = image.size() == QSize(1, 1) && qAlpha(image.pixel(0, 0)) == 0;
    return !image.isNull() && !clearPixel;
}

bool showsAsWritten(const QString& shownPlainText, const QString& text)
{
    return readable(shownPlainText).contains(text);
}

} // namespace HostileText
