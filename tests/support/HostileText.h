#pragma once
// Texts that hostile content brings to the screen, and the traps that show
// whether anything read or opened what they name. Each path by which outside
// text reaches the screen is sent every case; a case is shown as written,
// nothing is loaded or opened, and each case ends within its time.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace HostileText {

// The bidirectional override that an unclosed name leaves open.
const QChar kRightToLeftOverride(0x202E);

struct case_t {
    const char* name;
    QString text;
};

// A FIFO and a local file with their names: <img> and links in the cases
// name them. Whoever opens the FIFO for reading would wait for a writer for
// ever; the trap notices the reader, lets it go on (it reads nothing) and
// remembers.
class Traps
{
public:
    Traps();
    ~Traps();
    Traps(const Traps&) = delete;
    Traps& operator=(const Traps&) = delete;

    bool ready() const { return m_ready; }
    QString fifoPath() const;
    // A small picture and a page that a view would show if it read them.
    QString picturePath() const;
    QString pagePath() const;
    // Makes one more FIFO, watched like the first.
    bool makeFifo(const QString& path);
    // Whether anything opened a FIFO since the last reset.
    bool fifoOpened() const { return m_opened.load(); }
    void reset() { m_opened.store(false); }

private:
    void watch();

    QTemporaryDir m_folder;
    bool m_ready = false;
    std::mutex m_mutex;
    QList<QByteArray> m_fifos;
    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_stop{false};
    std::unique_ptr<std::thread> m_watcher;
};

// A PNG of width x height transparent pixels (8-bit RGBA) in a small file:
// its header promises width x height x 4 bytes to whoever decodes it whole.
QByteArray hugePng(int width, int height);

// The table: entities, a <b>, an <img> of the FIFO, a file link to the
// page, a javascript link, an unclosed right-to-left override, 5,000
// characters.
QList<case_t> cases(const Traps& traps);

// What a person reads in a text, whichever way its view reads it: rich text
// turned to plain, and the direction isolates, which show nothing, left out.
QString readable(const QString& shownPlainText);

// Whether a rich-text document's resource is a picture it read (a view that
// refuses one answers it with a single clear pixel).
bool isPicture(const QVariant& resource);

// A view's plain text holds the case's text as written (isolates aside).
bool showsAsWritten(const QString& shownPlainText, const QString& text);

} // namespace HostileText
