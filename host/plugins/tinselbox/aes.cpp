// A sealed message is the nonce, the cipher text and the tag. The key may have any length: its SHA-256 is used.

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int NonceSize = 12;
constexpr int TagSize = 16;

enum Direction { Decrypt, Encrypt };

const uchar *bytes(const QByteArray &data)
{
    return reinterpret_cast<const uchar *>(data.constData());
}

/// \a tag is written when encrypting, and checked when decrypting.
bool runCipher(Direction direction, const QByteArray &key, const QByteArray &nonce, QByteArray &text, QByteArray &tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX *context = owner.get();
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    auto *buffer = reinterpret_cast<uchar *>(text.data());
    int length = 0;

    return context && EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, bytes(digest), bytes(nonce), direction)
           && EVP_CipherUpdate(context, buffer, &length, buffer, text.size())
           && (direction == Encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()))
           && EVP_CipherFinal_ex(context, buffer + length, &length)
           && (direction == Decrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()));
}

} // namespace

extern "C" Q_DECL_EXPORT QByteArray AESEncrypt(const QByteArray &data, const QByteArray &key)
{
    quint32 random[NonceSize / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(random);
    const QByteArray nonce(reinterpret_cast<const char *>(random), NonceSize);

    QByteArray text = data;
    QByteArray tag(TagSize, 0);
    return runCipher(Encrypt, key, nonce, text, tag) ? nonce + text + tag : QByteArray();
}

extern "C" Q_DECL_EXPORT QByteArray AESDecrypt(const QByteArray &data, const QByteArray &key)
{
    if (data.size() < NonceSize + TagSize)
        return {};
    QByteArray text = data.mid(NonceSize, data.size() - NonceSize - TagSize);
    QByteArray tag = data.right(TagSize);
    return runCipher(Decrypt, key, data.left(NonceSize), text, tag) ? text : QByteArray();
}
