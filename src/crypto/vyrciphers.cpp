/*
 * Turns passwords into 128-byte keys, wraps and unwraps such keys, enciphers buffers with a
 * keystream that depends on the byte position, and builds and reads the 512-byte header of an
 * encrypted file. The first keystream call on a key prepares a schedule from bytes 0-15 and keeps
 * it in the key, so the key passed in is modified. Header time and name go through encryptStream
 * at their own offsets in the header, and deciphering is the same operation as enciphering. Keys
 * and IVs draw their random bytes through fillRandom, which uses one generator shared by the
 * threads. Key material in working buffers is overwritten after use, and failures are reported by
 * return codes.
 */
#include "vyrciphers.h"

#include "platformfiles.h"
#include "vyrkeystream.h"
#include "vyrlogging.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QtEndian>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <cstring>
#include <limits>

namespace {

// The salt of the password key derivation, used as its 32 ASCII bytes. Every
// stored vault key depends on it: it must never change.
const char PasswordSalt[] = "fc7cfa526a0d28cd996877a78b0ab073";

// Eight chunks of 16 bytes, the most a cipher can ask for: id 4 makes 8 passes and needs 16 * 8 =
// 128 bytes.
constexpr int KeySize = 128;
constexpr int HeaderSize = 512;
// The first 16 bytes are the IV (8), version (1), cipher id (1), time (4) and name length (2),
// which leaves 512 - 16 = 496 for the name.
constexpr int HeaderNameRoom = HeaderSize - 16;
// The limit for writing only; a reader accepts a stored name of up to HeaderNameRoom bytes.
constexpr int HeaderNameMax = 240;

// One generator for the whole process, seeded from OpenSSL's primary one.
// RAND_bytes sets up and seeds a generator for every new thread, which costs
// more than enciphering a small file, and the job runs each file in a new thread.
EVP_RAND_CTX *sharedGenerator()
{
    // A function-local static is initialised once, even when several threads arrive together. A
    // failure is kept as well: the null pointer stays for the life of the process and fillRandom
    // then uses RAND_bytes.
    static EVP_RAND_CTX *const ctx = []() -> EVP_RAND_CTX * {
        EVP_RAND *rand = EVP_RAND_fetch(nullptr, "CTR-DRBG", nullptr);
        EVP_RAND_CTX *c = rand ? EVP_RAND_CTX_new(rand, RAND_get0_primary(nullptr)) : nullptr;
        // The new context holds its own reference to the algorithm, so this one can be released at
        // once; null is accepted.
        EVP_RAND_free(rand);
        char cipher[] = "AES-256-CTR";
        const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_DRBG_PARAM_CIPHER, cipher, 0),
                                     OSSL_PARAM_construct_end()};
        // Locking is turned on before the context is handed out, because file threads call the
        // generator at the same time and a context has no lock by default.
        if (c && EVP_RAND_enable_locking(c) == 1 && EVP_RAND_instantiate(c, 256, 0, nullptr, 0, params) == 1)
            return c;
        EVP_RAND_CTX_free(c);
        return nullptr;
    }();
    return ctx;
}

// Null selects the OpenSSL generator. Atomic because fillRandom may read it in several threads
// while another one sets it.
std::atomic<VYRCrypto::RandomSource> g_randomSource{nullptr};

bool fillRandom(unsigned char *out, int length)
{
    if (VYRCrypto::RandomSource source = g_randomSource.load())
        return source(out, length);
    // A generator that could not be set up is no reason to fail: RAND_bytes serves the request
    // instead, at the cost of a generator per thread.
    EVP_RAND_CTX *ctx = sharedGenerator();
    if (!ctx)
        return RAND_bytes(out, length) == 1;
    const int maxRequest = 1 << 16; // the generator's largest single request
    // Longer requests are split: 100000 bytes are drawn as 65536 and then 34464. A failure midway
    // returns false with the buffer partly filled, so the caller must discard it.
    for (int done = 0; done < length; done += maxRequest) {
        if (EVP_RAND_generate(ctx, out + done, size_t(qMin(maxRequest, length - done)), 256, 0, nullptr, 0) != 1)
            return false;
    }
    return true;
}

// OPENSSL_cleanse is used because a compiler may drop a plain memset on memory that is about to be
// released.
void cleanse(QByteArray &a)
{
    if (!a.isEmpty())
        OPENSSL_cleanse(a.data(), size_t(a.size()));
}

// OpenSSL's one-shot digest: its context, which holds the input's last
// block (the password), is wiped when freed.
QByteArray md5(const char *data, int size)
{
    QByteArray out(16, '\0');
    unsigned int length = 0;
    // Whichever branch runs, the result has 16 bytes; passwordToKey indexes 0 to 15 without
    // checking.
    if (EVP_Digest(data, size_t(size), reinterpret_cast<unsigned char *>(out.data()), &length, EVP_md5(), nullptr) != 1
        || length != 16) {
        VYR_ERROR << "MD5 failed";
        QCryptographicHash h(QCryptographicHash::Md5);
        h.addData(data, size);
        return h.result();
    }
    return out;
}

// Key bytes needed by a keystream of p passes: A uses the chunk 16(p-1), B the
// chunks up to 16(p-1) + 7; both fit in 16p.
bool keyFits(const VYRKey *key, int passes)
{
    // passesOf gives 0 for an unknown cipher id, so the lower bound turns such ids away too. Id 3,
    // for example, makes 4 passes and needs 64 bytes.
    return key && passes >= 1 && passes <= 8 && key->bytes.size() >= 16 * passes;
}

// A schedule already marked ready is used without comparing it with the bytes. Code that replaces
// key->bytes must drop the schedule too, as wipe() does, or the old bytes 0-15 stay in use.
bool ensureSchedule(VYRKey *key)
{
    return key->scheduleReady && key->schedule ? true : key->prepareSchedule();
}

// An invalid time, or one outside the unsigned 32-bit range of seconds since 1970, is stored as
// 0xFFFFFFFF. decodeHeader does not treat that value specially: it reads back as 2106-02-07
// 06:28:15 UTC.
bool timeToStored(const QDateTime &time, quint32 *stored)
{
    *stored = 0xFFFFFFFFu;
    if (!time.isValid())
        return true;
    const qint64 secs = time.toSecsSinceEpoch();
    if (secs >= 0 && secs <= qint64(0xFFFFFFFFu))
        *stored = quint32(secs);
    return true;
}

// Time and name of a complete 512-byte header, deciphered with cipherId.
bool decodeHeader(uchar *header, int cipherId, VYRKey *key, QDateTime *time, QString *name)
{
    // The IV sits in clear in bytes 0-7, which the steps below leave alone, so the pointer stays
    // valid while the rest is deciphered in place.
    const char *iv8 = reinterpret_cast<const char *>(header);
    // The offset passed on is the field's position in the header, 10 here and 16 for the name. It
    // must match the one used in encodeFileHeader, or the keystream does not line up.
    if (VYRCrypto::decryptStream(reinterpret_cast<char *>(header + 10), 4, 10, iv8, cipherId, key) != 0)
        return false;
    const quint32 secs = qFromLittleEndian<quint32>(header + 10);
    if (time)
        *time = QDateTime::fromSecsSinceEpoch(qint64(secs), Qt::UTC);
    // Never more than the header's own name room, whatever the stored length.
    const int n = qMin<int>(qFromLittleEndian<quint16>(header + 14), HeaderNameRoom);
    char *text = reinterpret_cast<char *>(header + 16);
    if (VYRCrypto::decryptStream(text, n, 16, iv8, cipherId, key) != 0)
        return false;
    if (name) {
        // The name ends at the first zero byte, if there is one within the n bytes. No value here
        // confirms the key: with another key of sufficient length the call still succeeds, but
        // time and name come out different.
        const void *zero = std::memchr(text, 0, size_t(n));
        const int len = zero ? int(static_cast<const char *>(zero) - text) : n;
        *name = QString::fromLatin1(text, len);
    }
    return true;
}

} // namespace

// Constructed during static initialisation, when it already draws random bytes. g_randomSource is
// constant-initialised, so it is null by then and the OpenSSL generator is used.
VYRKey passwordKey;

// ---------------------------------------------------------------- cipher table

VYRCipherProps::VYRCipherProps(int cipherId)
{
    // Must agree with passesOf: bits are 128 times the passes, so id 3 has 512 bits and 4 passes.
    // An unknown id is logged and leaves an empty name and 0 bits.
    switch (cipherId) {
    case 1: m_name = QStringLiteral("AES128"); m_bits = 128; break;
    case 2: m_name = QStringLiteral("AES256"); m_bits = 256; break;
    case 3: m_name = QStringLiteral("AES512"); m_bits = 512; break;
    case 4: m_name = QStringLiteral("AES1024"); m_bits = 1024; break;
    default: VYR_ERROR << "unknown cipher" << cipherId; break;
    }
}

// Callers use the 0 as their test for an unknown id, so nothing is logged here. Id 0 also gives 0;
// encryptStream handles that id before it asks.
int VYRCipherProps::passesOf(int cipherId)
{
    switch (cipherId) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 8;
    default: return 0;
    }
}

// ------------------------------------------------------------------------- key

VYRKey::VYRKey(NoRandom) {}

VYRKey::VYRKey()
    : bytes(KeySize, '\0')
{
    if (!fillRandom(reinterpret_cast<unsigned char *>(bytes.data()), KeySize)) {
        VYR_ERROR << "Could not create random bytes.";
        bytes = QByteArray();
    }
}

VYRKey::VYRKey(const QString &password)
    : bytes(passwordToKey(password, KeySize))
{
}

VYRKey::VYRKey(const VYRKey &other)
    : bytes(other.bytes), scheduleReady(other.scheduleReady), schedule(other.schedule)
{
}

VYRKey::VYRKey(VYRKey &&other) noexcept
    : bytes(std::move(other.bytes)), scheduleReady(other.scheduleReady), schedule(std::move(other.schedule))
{
    // A moved bool keeps its value, so the flag is cleared by hand; otherwise the emptied key
    // would still claim a ready schedule.
    other.bytes = QByteArray();
    other.scheduleReady = false;
}

VYRKey &VYRKey::operator=(const VYRKey &other)
{
    if (this != &other) {
        const QByteArray keep = other.bytes; // other may share our bytes
        wipe();
        bytes = keep;
        scheduleReady = other.scheduleReady;
        schedule = other.schedule;
    }
    return *this;
}

VYRKey &VYRKey::operator=(VYRKey &&other) noexcept
{
    if (this != &other) {
        // The old key is zeroed first, since replacing the array would let go of its bytes without
        // overwriting them.
        wipe();
        bytes = std::move(other.bytes);
        other.bytes = QByteArray();
        scheduleReady = other.scheduleReady;
        schedule = std::move(other.schedule);
        other.scheduleReady = false;
    }
    return *this;
}

VYRKey::~VYRKey()
{
    wipe();
}

// data() detaches a shared array, so a holder whose bytes are still shared
// zeroes its own copy and the last holder zeroes the shared bytes in place.
void VYRKey::wipe()
{
    cleanse(bytes);
    bytes = QByteArray();
    scheduleReady = false;
    // Gives up this key's reference only; copies that share the schedule keep it alive.
    schedule.reset();
}

// Starts from an empty key, so no random bytes are drawn just to be replaced. The length is not
// checked here: 256 hex digits give the full 128 bytes, and a shorter key is refused later by
// keyFits or encryptKey.
VYRKey VYRKey::fromHex(const QString &hex)
{
    VYRKey key{NoRandom()};
    QByteArray text = hex.toLatin1();
    key.bytes = QByteArray::fromHex(text);
    cleanse(text);
    return key;
}

// Only the intermediate Latin-1 text is wiped. The returned string still spells out the key, and
// clearing it is up to the caller.
QString VYRKey::toHex() const
{
    QByteArray text = bytes.toHex();
    const QString out = QString::fromLatin1(text);
    cleanse(text);
    return out;
}

// Block i of the result is MD5(salt, i) XOR chain, where chain combines 999 successive digests of
// the password. The password enters through chain alone, so the long loop runs once whatever the
// length. A shorter result is a prefix of a longer one.
QByteArray VYRKey::passwordToKey(const QString &password, int length)
{
    if (length <= 0)
        return QByteArray();
    QByteArray p = password.toLatin1();

    // The 999-term chain is the same for every block.
    QByteArray b = md5(p.constData(), p.size());
    uchar chain[16] = {};
    // The first digest of the password only starts the chain and is not itself combined into it.
    // The count 999 is part of the derivation: another value would give other keys for the same
    // password.
    for (int k = 0; k < 999; ++k) {
        QByteArray next = md5(b.constData(), b.size());
        // By now the previous round's next is gone and b is the sole holder of its array, so the
        // digest is overwritten in place.
        cleanse(b);
        b = next;
        for (int x = 0; x < 16; ++x)
            chain[x] ^= uchar(b.at(x));
    }
    cleanse(b);
    cleanse(p);

    // Rounded up to whole digests: length 128 gives 8 blocks, length 20 gives (20 + 15) / 16 = 2
    // blocks, cut back to 20 bytes at the end.
    const int blocks = (length + 15) / 16;
    QByteArray r(blocks * 16, '\0');
    uchar x[36];
    // Copies the 32 characters without the terminating zero; the last 4 bytes of x hold the block
    // number.
    std::memcpy(x, PasswordSalt, 32);
    for (int i = 1; i <= blocks; ++i) {
        // Block numbers start at 1 and are big-endian; both are part of the derivation and have to
        // stay as they are.
        qToBigEndian<quint32>(quint32(i), x + 32);
        QByteArray a = md5(reinterpret_cast<const char *>(x), 36);
        for (int k = 0; k < 16; ++k)
            r[(i - 1) * 16 + k] = char(uchar(a.at(k)) ^ chain[k]);
        cleanse(a);
    }
    OPENSSL_cleanse(x, sizeof x);
    OPENSSL_cleanse(chain, sizeof chain);
    if (r.size() > length) {
        // left() makes a separate array here, so the longer one can be zeroed without touching the
        // result.
        QByteArray out = r.left(length);
        cleanse(r);
        return out;
    }
    return r;
}

int VYRKey::firstLostCharacter(const QString &password)
{
    // Goes by UTF-16 units. A character beyond U+FFFF is found at its first surrogate, since
    // surrogates lie above 0xFF.
    for (int i = 0; i < password.size(); ++i)
        if (password.at(i).unicode() > 0xFF)
            return i;
    return -1;
}

bool VYRKey::prepareSchedule()
{
    // The old schedule goes first, so a failure leaves the key with none rather than with one made
    // from earlier bytes.
    scheduleReady = false;
    schedule.reset();
    if (bytes.size() < 16)
        return false;
    schedule = VYRKeySchedule::create(reinterpret_cast<const uchar *>(bytes.constData()));
    scheduleReady = bool(schedule);
    return scheduleReady;
}

QDataStream &operator<<(QDataStream &out, const VYRKey &key)
{
    // The bytes are written as they are, with no wrapping. The schedule is not stored; the first
    // keystream call after reading makes it again.
    return out << key.bytes;
}

QDataStream &operator>>(QDataStream &in, VYRKey &key)
{
    QByteArray b;
    in >> b;
    key.wipe(); // also drops a schedule that belonged to the old bytes
    // Any length is accepted here; keyFits and encryptKey refuse a key that is too short when it
    // is used.
    key.bytes = b;
    return in;
}

void VYRCrypto::wipeText(QString *text)
{
    if (!text)
        return;
    if (!text->isEmpty()) {
        QChar *d = text->data(); // detaches a shared text: its own copy is wiped
        OPENSSL_cleanse(d, size_t(text->size()) * sizeof(QChar));
    }
    text->clear();
}

// -------------------------------------------------------------------- key wrap

int VYRCrypto::encryptKey(QByteArray *key, VYRKey wrappingKey)
{
    if (!key || key->size() != KeySize || wrappingKey.bytes.size() < KeySize) {
        VYR_ERROR << "key wrap needs 128-byte keys" << (key ? key->size() : -1) << wrappingKey.bytes.size();
        return 1;
    }
    const uchar *w = reinterpret_cast<const uchar *>(wrappingKey.bytes.constData());
    // A local schedule of W[0..15]; the wrapping key's own one is not used.
    const std::shared_ptr<const VYRKeySchedule> local = VYRKeySchedule::create(w);
    // The passes run on a copy, so a failure in any of them leaves *key as it was.
    uchar work[KeySize];
    std::memcpy(work, key->constData(), KeySize);
    bool ok = bool(local);
    static const uchar zero8[8] = {};
    // Eight passes, each over all 128 bytes: i = 7 takes its IV from w + 112, i = 1 from w + 16.
    // Chunk 0 is the AES key itself, so the last pass uses a zero IV instead of those bytes.
    for (int i = 7; ok && i >= 0; --i)
        ok = VYRKeystream::applyCounter(*local, i > 0 ? w + 16 * i : zero8, 0, work, KeySize);
    if (ok)
        std::memcpy(key->data(), work, KeySize);
    else
        VYR_ERROR << "key wrap failed";
    OPENSSL_cleanse(work, sizeof work);
    return ok ? 0 : 1;
}

int VYRCrypto::decryptKey(QByteArray *key, VYRKey wrappingKey)
{
    // A return of 0 does not show that the wrapping key was the right one: a wrong key of full
    // length also succeeds and leaves 128 other bytes.
    return encryptKey(key, std::move(wrappingKey));
}

// ------------------------------------------------------------------ keystream A

int VYRCrypto::encryptStream(char *buffer, int length, qint64 fileOffset, const char *iv8, int cipherId,
                             VYRKey *key)
{
    // Tested before anything else, so with id 0 the buffer, IV and key may even be null.
    if (cipherId == 0)
        return 0;
    // An empty range succeeds before cipher and key are looked at; an empty file name in a header
    // takes this way out.
    if (length == 0 && buffer)
        return 0;
    const int passes = VYRCipherProps::passesOf(cipherId);
    // The order matters: length is known to be non-negative before it is subtracted, so neither
    // the subtraction nor fileOffset + length can overflow.
    bool ok = buffer && length >= 0 && iv8 && fileOffset >= 0
        && fileOffset <= std::numeric_limits<qint64>::max() - length;
    if (ok && passes == 0) {
        VYR_ERROR << "unknown cipher" << cipherId;
        ok = false;
    } else if (ok && !keyFits(key, passes)) {
        VYR_ERROR << "key too short for cipher" << cipherId;
        ok = false;
    }
    // The first use of a key stores its schedule in *key; later calls reuse it.
    ok = ok && ensureSchedule(key)
        && VYRKeystream::applyA(*key->schedule, reinterpret_cast<const uchar *>(key->bytes.constData()), passes,
                                reinterpret_cast<const uchar *>(iv8), fileOffset,
                                reinterpret_cast<uchar *>(buffer), length);
    if (!ok) {
        VYR_ERROR << "keystream failed";
        // Never hand back the data as if it had been enciphered.
        if (buffer && length > 0)
            OPENSSL_cleanse(buffer, size_t(length));
        return 1;
    }
    return 0;
}

int VYRCrypto::decryptStream(char *buffer, int length, qint64 fileOffset, const char *iv8, int cipherId,
                             VYRKey *key)
{
    // Applying the same keystream again restores the data, given the same offset, IV, cipher and
    // key. On failure the buffer is zeroed here as well.
    return encryptStream(buffer, length, fileOffset, iv8, cipherId, key);
}

// ------------------------------------------------------------------- randomness

int VYRCrypto::generateIV(QByteArray *iv)
{
    QByteArray out(16, '\0');
    if (!randomBytes(out.data(), 8))
        return 1;
    if (iv)
        *iv = out;
    return 0;
}

void VYRCrypto::setRandomSource(RandomSource source)
{
    g_randomSource.store(source);
}

bool VYRCrypto::randomBytes(char *buffer, int length)
{
    // Zero bytes succeed without a buffer; a negative length fails without a log entry.
    if (length <= 0)
        return length == 0;
    if (!buffer || !fillRandom(reinterpret_cast<unsigned char *>(buffer), length)) {
        VYR_ERROR << "Could not create random bytes.";
        return false;
    }
    return true;
}

// ----------------------------------------------------------------------- header

int VYRCrypto::encodeFileHeader(char *header512, const char *iv8, QDateTime time, QString name, int cipherId,
                                VYRKey *key)
{
    const int passes = VYRCipherProps::passesOf(cipherId);
    if (!header512 || !iv8 || passes == 0 || !keyFits(key, passes)) {
        VYR_ERROR << "invalid cipher or key during writeFileHeader" << cipherId;
        return 14;
    }
    // Keeps the end of a long name, and with it the extension: 300 characters become a dot and the
    // last 239, 240 in all.
    if (name.size() > HeaderNameMax)
        name = QLatin1Char('.') + name.right(HeaderNameMax - 1);
    // One byte per UTF-16 unit, so n is at most 240 and fits the name room. Characters outside
    // Latin-1 are not preserved.
    const QByteArray latin = name.toLatin1();
    const int n = latin.size();

    uchar *header = reinterpret_cast<uchar *>(header512);
    // The bytes after the name go out as they stand, so the buffer's earlier contents must not
    // remain there.
    std::memset(header, 0, HeaderSize);
    std::memcpy(header, iv8, 8);
    header[8] = 1;
    header[9] = uchar(cipherId & 0xff);
    quint32 stored;
    timeToStored(time, &stored);
    qToLittleEndian<quint32>(stored, header + 10);
    qToLittleEndian<quint16>(quint16(n), header + 14);
    std::memcpy(header + 16, latin.constData(), size_t(n));
    // Only time and name are enciphered. IV, version, cipher id and name length stay in clear
    // because the reader needs them before it can decipher the rest.
    if (encryptStream(header512 + 10, 4, 10, iv8, cipherId, key) != 0
        || encryptStream(header512 + 16, n, 16, iv8, cipherId, key) != 0)
        return 14;
    return 0;
}

int VYRCrypto::writeFileHeader(QIODevice *device, const char *iv8, QDateTime time, QString name, int cipherId,
                               VYRKey *key)
{
    char h[HeaderSize];
    if (!device || encodeFileHeader(h, iv8, time, name, cipherId, key) != 0)
        return 14;
    // Every byte of the header is checked, not only the IV and the name.
    if (!device->seek(0) || device->write(h, HeaderSize) != HeaderSize)
        return 14;
    // An existing longer file is cut to 512 bytes so that no old content remains behind the new
    // header. Other kinds of device are not shortened.
    if (auto *file = qobject_cast<QFileDevice *>(device)) {
        if (file->size() > HeaderSize && !file->resize(HeaderSize))
            return 14;
    }
    if (!device->seek(HeaderSize))
        return 14;
    return 0;
}

int VYRCrypto::decodeFileHeader(char *header512, char *iv8, QDateTime *time, QString *name, int cipherId,
                                VYRKey *key)
{
    uchar *header = reinterpret_cast<uchar *>(header512);
    if (header[8] != 1) {
        VYR_ERROR << "unknown version field during readFileHeader" << int(header[8]);
        return 3;
    }
    const int stored = header[9];
    // A match alone is not enough: id 0 equals a stored 0, but passesOf(0) is 0 and the header is
    // refused.
    if (stored != (cipherId & 0xff) || VYRCipherProps::passesOf(stored) == 0
        || !keyFits(key, VYRCipherProps::passesOf(stored))) {
        VYR_ERROR << "invalid cipher during readFileHeader" << stored;
        return 2;
    }
    if (!decodeHeader(header, stored, key, time, name))
        return 2;
    if (iv8)
        std::memcpy(iv8, header, 8);
    return 0;
}

int VYRCrypto::readFileHeader(QIODevice *device, char *iv8, QDateTime *time, QString *name, int cipherId,
                              VYRKey *key)
{
    if (!device || device->size() < HeaderSize) {
        VYR_ERROR << "invalid file during readFileHeader";
        return 1;
    }
    // Deciphering happens in this local copy; the device's contents are not changed.
    char header[HeaderSize];
    if (!device->seek(0) || device->read(header, HeaderSize) != HeaderSize) {
        VYR_ERROR << "invalid file during readFileHeader";
        return 1;
    }
    const int rc = decodeFileHeader(header, iv8, time, name, cipherId, key);
    if (rc == 0)
        device->seek(HeaderSize);
    return rc;
}

int VYRCrypto::readFileHeader(QString path, QDateTime *time, QString *name, int *cipherId, VYRKey *key)
{
    // a data file of a vault: never read through a link
    QFile file;
    QString why;
    if (!PlatformFiles::openRegularFile(file, path, &why, QIODevice::NotOpen, PlatformFiles::NoFollow)) {
        VYR_ERROR << "error during readFileHeader" << why;
        return 3;
    }
    if (file.size() < HeaderSize) {
        VYR_ERROR << "invalid file during readFileHeader" << file.size();
        return 1;
    }
    uchar header[HeaderSize];
    if (file.read(reinterpret_cast<char *>(header), HeaderSize) != HeaderSize) {
        VYR_ERROR << "invalid file during readFileHeader" << file.size();
        return 1;
    }
    // Here 3 already means that the file cannot be opened, so a wrong version returns 2, unlike
    // decodeFileHeader.
    if (header[8] != 1) {
        VYR_ERROR << "unknown version field during readFileHeader" << int(header[8]);
        return 2;
    }
    const int stored = header[9];
    // Set before the id is checked, so the caller learns the stored id even when it is then
    // refused.
    if (cipherId)
        *cipherId = stored;
    VYR_DEBUG << "cipher" << stored;
    const int passes = VYRCipherProps::passesOf(stored);
    if (passes == 0 || !keyFits(key, passes) || !decodeHeader(header, stored, key, time, name)) {
        VYR_ERROR << "invalid cipher during readFileHeader" << stored;
        return 2;
    }
    return 0;
}

int VYRCrypto::readFileHeader(QIODevice *device, char *iv16)
{
    if (!iv16)
        return 1;
    std::memset(iv16, 0, 16);
    // Needs no key and checks neither version nor cipher id. A short read may have left some
    // bytes, hence the second clearing below.
    if (!device || device->size() < HeaderSize || !device->seek(0) || device->read(iv16, 8) != 8) {
        std::memset(iv16, 0, 16);
        VYR_ERROR << "invalid file during readFileHeader";
        return 1;
    }
    device->seek(HeaderSize);
    return 0;
}
