#pragma once
// Where the gallery's pictures go: the folder named by BRELT_GALLERY_DIR, or
// else a temporary folder removed when the program ends. Each flow has a
// sub-folder of its own; its pictures are numbered in the order taken, so
// that the folder reads as the flow.

#include <QDir>
#include <QImage>
#include <QString>
#include <QVector>

class CGalleryFolder
{
public:
    struct picture_t {
        QString path;
        QSize size;
    };

    // Empties the flow's sub-folder of earlier pictures.
    explicit CGalleryFolder(const QString& flow);

    // The folder of every flow; empty when no folder could be made.
    static QString root();
    // Whether the pictures stay after the run.
    static bool isKept();

    QString path() const { return m_dir.path(); }
    // Writes "<nn>-<state>.png" whole or not at all; false with the reason
    // in *error.
    bool save(const QImage& picture, const QString& state, QString* error);
    const QVector<picture_t>& pictures() const { return m_pictures; }

    // What is wrong with a written picture (empty when it is a PNG of the
    // given size).
    static QString checkPicture(const QString& path, const QSize& size);

private:
    QDir m_dir;
    bool m_bReady = false;
    QVector<picture_t> m_pictures;
};
