#pragma once

#include <QJsonValue>
#include <QRandomGenerator>
#include <QStringList>

/// Changes one place of a JSON value. Flipped bytes rarely get past the parser, whose code the fuzzer cannot see.
class JsonMutator
{
public:
    /// \a words are the candidates for keys and texts.
    JsonMutator(const QStringList &words, quint32 seed);

    QJsonValue mutated(const QJsonValue &value);

private:
    QJsonValue fresh();
    QString word();
    bool oneIn(int chances) { return m_random.bounded(chances) == 0; }

    const QStringList m_words;
    QRandomGenerator m_random;
};
