// Run once to make the committed fixtures and fuzz seeds:
//   make_crypto_files <source root>
// The fixtures must never be remade once committed: they pin the formats.
#include "vyrciphers.h"
#include "vyrcryptofile.h"
#include "vyrkeychain.h"

#include "testsupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cstdio>

using TestSupport::pseudoRandomBytes;

// Goes through hex text because fromHex builds a key from given bytes. The length is not fixed
// here: 128 bytes become 256 digits.
static VYRKey keyOf(const QByteArray &bytes)
{
    return VYRKey::fromHex(QString::fromLatin1(bytes.toHex()));
}

// Gives header and enciphered data as one array. The IV comes from the id and the name length, so
// a rerun gives the same bytes: id 3 with a 15-character name uses seed 3 * 7 + 15 = 36. Time is
// fixed per id for the same reason.
static QByteArray header(int id, const QString &name, VYRKey *key, const QByteArray &data)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    const QByteArray iv = pseudoRandomBytes(8, quint32(id) * 7 + quint32(name.size()));
    VYRCrypto::writeFileHeader(&b, iv.constData(), QDateTime::fromSecsSinceEpoch(1700000000 + id, Qt::UTC), name,
                               id, key);
    QByteArray enc = data;
    // The data starts at stream offset 512, right behind the header. A reader has to use the same
    // offset, or the bytes do not decipher.
    VYRCrypto::encryptStream(enc.data(), enc.size(), 512, iv.constData(), id, key);
    return b.data() + enc;
}

// The inner block destroys the stream and then the file object before the path is read back, so
// the returned bytes are those of a finished file.
static QByteArray cryptoFile(const QString &path, int id, VYRKey *key, const QString &name, const QByteArray &payload)
{
    {
        VYRCryptoFile f(path);
        f.open(QIODevice::WriteOnly, id, key, quint32(3), name);
        QDataStream out(&f);
        out << QString("payload") << payload;
    }
    return TestSupport::readFile(path);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_crypto_files <source root>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString data = root + "/tests/data/crypto/";
    const QString headerSeeds = root + "/fuzz/corpus/fuzz_header/";
    const QString fileSeeds = root + "/fuzz/corpus/fuzz_cryptofile/";
    QDir().mkpath(data);
    QDir().mkpath(headerSeeds);
    QDir().mkpath(fileSeeds);

    // Fixtures: fixed keys, payloads from the test support's generator.
    VYRKey fixtureKey = keyOf(pseudoRandomBytes(128, 2026));
    // Works on a copy, because encryptKey changes its argument in place and fixtureKey is still
    // needed in plain form for the files below.
    QByteArray wrapped = fixtureKey.bytes;
    VYRCrypto::encryptKey(&wrapped, VYRKey(QString("fixture password")));
    // Removes an old key chain first, so that setKey does not start from entries of a previous
    // run.
    QFile::remove(data + "keychain.dat");
    VYRKeyChain(data + "keychain.dat").setKey(QString(), keyOf(wrapped));
    cryptoFile(data + "index-aes1024.dat", 4, &fixtureKey, QString(), pseudoRandomBytes(3000, 1));
    cryptoFile(data + "folder-aes256.idx", 2, &fixtureKey, QString("/Documents/Letters/"), pseudoRandomBytes(700, 2));
    TestSupport::writeFile(data + "item-aes512.bin",
                           header(3, QString::fromUtf8("/Fotos/Caf\xc3\xa9.jpg"), &fixtureKey, pseudoRandomBytes(5000, 3)));

    // Seeds, made with the fuzz targets' key.
    VYRKey fuzzKey(QString("fuzz"));
    for (int id = 1; id <= 4; ++id) {
        const QByteArray h = header(id, QString("/seed/file-%1.txt").arg(id), &fuzzKey, pseudoRandomBytes(64 * id, 9));
        TestSupport::writeFile(headerSeeds + QString("valid-%1").arg(id), h);
        if (id == 2) {
            // One byte less than a full header, while the 16-byte cut ends just before the name.
            TestSupport::writeFile(headerSeeds + "cut-511", h.left(511));
            TestSupport::writeFile(headerSeeds + "cut-16", h.left(16));
        }
        const QString tmp = fileSeeds + "tmp";
        const QByteArray plain = cryptoFile(tmp, id, &fuzzKey, QString(), pseudoRandomBytes(100 * id, 10));
        const QByteArray named = cryptoFile(tmp, id, &fuzzKey, QString("/seed/"), pseudoRandomBytes(50, 11));
        // The scratch path lies inside the seed folder, so it must go before it is left there as a
        // seed.
        QFile::remove(tmp);
        TestSupport::writeFile(fileSeeds + QString("plain-%1").arg(id), plain);
        TestSupport::writeFile(fileSeeds + QString("named-%1").arg(id), named);
        if (id == 3) {
            TestSupport::writeFile(fileSeeds + "cut-22", plain.left(22));
            TestSupport::writeFile(fileSeeds + "cut-530", named.left(530));
        }
    }
    // 300 characters exceed the 240 that a header stores, so this seed takes the shortening path.
    // Without data it is exactly 512 bytes long.
    TestSupport::writeFile(headerSeeds + "long-name", header(1, QString(300, QLatin1Char('n')), &fuzzKey, QByteArray()));
    return 0;
}
