#include "jsonmutator.h"

#include <QJsonArray>
#include <QJsonObject>

JsonMutator::JsonMutator(const QStringList &words, quint32 seed)
    : m_words(words)
    , m_random(seed)
{
}

QJsonValue JsonMutator::mutated(const QJsonValue &value)
{
    if (value.isObject() && !oneIn(16)) {
        QJsonObject object = value.toObject();
        const QString key = object.isEmpty() || oneIn(6) ? word() : object.keys()[m_random.bounded(object.size())];
        object.insert(key, oneIn(12) ? QJsonValue::Undefined : mutated(object.value(key)));
        return object;
    }
    if (value.isArray() && !oneIn(8)) {
        QJsonArray array = value.toArray();
        const int index = m_random.bounded(array.size() + 1);
        if (index == array.size())
            array.append(oneIn(2) && index > 0 ? array.at(0) : fresh());
        else if (oneIn(6))
            array.removeAt(index);
        else
            array[index] = mutated(array.at(index));
        return array;
    }
    return value.isString() && oneIn(3) ? value.toString() + word() : fresh();
}

QJsonValue JsonMutator::fresh()
{
    static const QJsonArray edges = {
        QJsonValue::Null,
        true,
        false,
        0,
        1,
        2,
        -1,
        0.5,
        32768,
        2147483647,
        -2147483648.0,
        4294967296.0,
        9.3e18,
        1e308,
        -1e308,
        "",
        "2147483647,2147483647",
        "-5,-5",
        "0,0",
        "../..",
        "%1%2%n",
        "<b>&#",
        "\n",
        "😀",
        QString(5000, 'x'),
    };
    if (oneIn(2))
        return edges[m_random.bounded(edges.size())];
    if (oneIn(2))
        return word();
    if (oneIn(2))
        return QJsonObject{{word(), fresh()}};
    QJsonArray array;
    array.append(fresh());
    return array;
}

QString JsonMutator::word()
{
    return m_words.value(m_random.bounded(qMax(1, m_words.size())));
}
