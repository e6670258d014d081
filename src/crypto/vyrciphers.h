#ifndef VYRCIPHERS_H
#define VYRCIPHERS_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

class QDataStream;
class QIODevice;
class VYRKeySchedule;

// One entry of the cipher table. Every cipher is AES with a 128-bit key; the
// bit count only sets the number of keystream passes (bits() / 128).
class VYRCipherProps
{
public:
    explicit VYRCipherProps(int cipherId);

    QString name() const { return m_name; }
    int bits() const { return m_bits; }

    // 1, 2, 4 or 8 for the ids 1-4, 0 for an unknown id.
    static int passesOf(int cipherId);

private:
    QString m_name;
    int m_bits = 0;
};

// A 128-byte key. The AES key is bytes 0-15; the other bytes take part in the
// multi-pass keystreams and the key wrap.
//
// The schedule is the prepared OpenSSL context of bytes 0-15, made by the first
// keystream call (or prepareSchedule()). Once made it is never modified: every
// keystream call works on its own copy of it, so a prepared key may be used by
// several threads at once, and copies of a key share the same prepared
// schedule. Preparing is not locked; a key that two threads could use first
// at the same time is prepared beforehand or copied per thread.
class VYRKey
{
public:
    // A new random key from the strong random source. If that source fails,
    // "Could not create random bytes." is logged and bytes stays empty: such a
    // key fails every keystream, wrap and device open instead of being weak.
    VYRKey();
    explicit VYRKey(const QString &password);
    VYRKey(const VYRKey &other);
    VYRKey(VYRKey &&other) noexcept;
    VYRKey &operator=(const VYRKey &other);
    VYRKey &operator=(VYRKey &&other) noexcept;
    // Overwrites the key bytes with zeros before they are released.
    ~VYRKey();

    static VYRKey fromHex(const QString &hex);
    QString toHex() const;

    static QByteArray passwordToKey(const QString &password, int length);
    // The position of the first character the derivation cannot keep (it
    // takes Latin-1: anything above U+00FF counts as "?"); -1 when none.
    static int firstLostCharacter(const QString &password);

    // Makes the schedule now; false if bytes has fewer than 16 bytes or
    // OpenSSL fails.
    bool prepareSchedule();

    QByteArray bytes;
    bool scheduleReady = false;
    std::shared_ptr<const VYRKeySchedule> schedule;

private:
    struct NoRandom {};
    explicit VYRKey(NoRandom);
    void wipe();
    friend class VYRKeyChain;
    friend QDataStream &operator>>(QDataStream &in, VYRKey &key);
};

// The key's bytes only, as one QByteArray.
QDataStream &operator<<(QDataStream &out, const VYRKey &key);
// Replaces bytes only.
QDataStream &operator>>(QDataStream &in, VYRKey &key);

// Wraps every vault key; random until login, then derived from the password.
extern VYRKey passwordKey;

class VYRCrypto
{
public:
    // Overwrites the characters of a text in place and empties it. Only
    // the holder of the last reference wipes the shared characters: drop
    // the other copies first.
    static void wipeText(QString *text);

    // Key wrap: transforms the 128 bytes of *key in place (its own inverse).
    // Returns 0; 1 (nothing changed) when *key is not exactly 128 bytes, the
    // wrapping key has fewer than 128 bytes, or OpenSSL fails.
    static int encryptKey(QByteArray *key, VYRKey wrappingKey);
    static int decryptKey(QByteArray *key, VYRKey wrappingKey);

    // Keystream A over length bytes whose first byte is at fileOffset.
    // Returns 0; cipher id 0 leaves the buffer unchanged. A cipher id outside
    // 0-4, a key too short for the cipher, a negative offset or length, or an
    // OpenSSL failure is logged, the buffer is zeroed (never left in clear)
    // and 1 is returned.
    static int encryptStream(char *buffer, int length, qint64 fileOffset, const char *iv8,
                             int cipherId, VYRKey *key);
    static int decryptStream(char *buffer, int length, qint64 fileOffset, const char *iv8,
                             int cipherId, VYRKey *key);

    // 16 bytes: 8 random, 8 zero. Returns 1 (iv unchanged) when the random
    // source fails.
    static int generateIV(QByteArray *iv);
    // length bytes from the strong random source; false (logged) on failure.
    static bool randomBytes(char *buffer, int length);
    // Replaces the strong random source, for tests that make it fail;
    // nullptr restores it.
    using RandomSource = bool (*)(unsigned char *buffer, int length);
    static void setRandomSource(RandomSource source);

    // The 512-byte encrypted-file header. Returns 0, or 14 when a write comes
    // back short or the cipher id is outside 1-4.
    static int writeFileHeader(QIODevice *device, const char *iv8, QDateTime time, QString name,
                               int cipherId, VYRKey *key);
    // The same header built in memory, for a caller that writes it with
    // the first content block.
    static int encodeFileHeader(char *header512, const char *iv8, QDateTime time, QString name,
                                int cipherId, VYRKey *key);
    // 0 ok, 1 smaller than 512 bytes, 2 cipher byte not cipherId (or not a
    // cipher id 1-4), 3 version not 1.
    static int readFileHeader(QIODevice *device, char *iv8, QDateTime *time, QString *name,
                              int cipherId, VYRKey *key);
    // A header already read into memory (deciphered in place): 2 or 3 as above.
    static int decodeFileHeader(char *header512, char *iv8, QDateTime *time, QString *name,
                                int cipherId, VYRKey *key);
    // 0 ok, 1 smaller than 512 bytes, 2 version not 1 (or a stored cipher id
    // outside 1-4), 3 cannot be opened. Reports the stored cipher id.
    static int readFileHeader(QString path, QDateTime *time, QString *name, int *cipherId,
                              VYRKey *key);
    // The IV alone into a 16-byte buffer (the rest zero); the device is left
    // at offset 512. Returns 0, or 1 when the device holds less than 512 bytes.
    static int readFileHeader(QIODevice *device, char *iv16);

    VYRCrypto() = delete;
};

#endif // VYRCIPHERS_H
