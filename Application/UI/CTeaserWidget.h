#pragma once
// The progress page's panel of teasers: a header, a text and a picture per
// teaser, one teaser at a time, changing every period with a fade in from
// the panel's colour and a fade out to white.

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class CIxoOverlappingLabel;
class FaderWidget;
class QLabel;
class QVBoxLayout;

class CTeaserWidget : public QWidget
{
    Q_OBJECT

public:
    // Fixed sizes of the panel and its parts.
    static constexpr int kWidth = 283;
    static constexpr int kHeight = 250;
    static constexpr int kPictureWidth = 128;
    static constexpr int kPictureHeight = 105;
    // The language whose text is shown when the UI language has none.
    static constexpr uint kFallbackLanguage = 2057;

    explicit CTeaserWidget(QWidget* parent = nullptr);
    ~CTeaserWidget() override;

    virtual void setPeriod(int seconds);
    int period() const { return m_period; }

    // Composes the teaser's picture (a part of it over a shadow) and appends
    // it, with its right-to-left form when it has one: each frame shows the
    // one of the panel's direction at the time.
    void addPicture(const QPixmap& picture, const QPixmap& rightToLeft = QPixmap());
    // Language id to "header;body".
    void addText(const QMap<uint, QString>& texts);

    void setLanguageId(uint languageId) { m_languageId = languageId; }
    uint languageId() const { return m_languageId; }

    int frameIndex() const { return m_frameIndex; }
    int pictureCount() const { return m_pictures.size(); }
    bool isRotating() const { return m_frameTimer.isActive(); }
    bool isFading() const { return m_bFading; }
    // The fader of the running fade, null between fades.
    FaderWidget* currentFader() const;

    // The style picks up the fonts of a new layout direction.
    void repolishLabels();

public slots:
    virtual void start();
    virtual void stop();
    void onFrameChange();
    void onFadeout();
    void fadingDone();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateLayout();
    void fade(double from, double to);
    void showText(const QMap<uint, QString>& texts);
    // The next frame, faded in from the panel's colour or shown at once.
    void changeFrame(bool fadeIn);
    static QPixmap compose(const QPixmap& picture, QWidget* owner);
    // Header, text and picture; hidden under a fade-out, so that the
    // fading snapshot shows over white and not over itself.
    void setContentVisible(bool visible);

    QList<QPixmap> m_pictures;
    // Null where a teaser has no right-to-left form.
    QList<QPixmap> m_picturesRtl;
    int m_period = 0;
    int m_frameIndex = 0;
    QTimer m_frameTimer;
    // One pending fade-out, for the frame on screen only.
    QTimer m_fadeOutTimer;
    QPointer<FaderWidget> m_pFader;
    QList<QMap<uint, QString>> m_texts;
    bool m_bFading = false;
    CIxoOverlappingLabel* m_pHeaderLabel = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    QWidget* m_pHeaderBox = nullptr;
    QLabel* m_pTextLabel = nullptr;
    QLabel* m_pPictureLabel = nullptr;
    uint m_languageId = 0;
};
