#pragma once

#include <QTranslator>

// One of the sample's translations, installed for as long as it lives.
class SampleTranslation
{
public:
    // language: the sample's code ("ger", "ara", ...).
    explicit SampleTranslation(const char* language);
    ~SampleTranslation();
    SampleTranslation(const SampleTranslation&) = delete;
    SampleTranslation& operator=(const SampleTranslation&) = delete;

    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
