/*
 * Checks the ciphers, the password derivation, the key wrap and the 512-byte file header against
 * independent reference code, published vectors and a committed file. The reference functions
 * compute each result block by block, and the tests compare the engine's output with them, so an
 * error shared by enciphering and deciphering still shows. Keys, IVs and payloads mostly come from
 * seeded generators, which makes failures repeatable. The block function is itself checked against
 * known answers, since the reference keystreams and the reference wrap are built on it. Data flows
 * from a raw byte array through keyOf into a key, then through the stream or header calls, and
 * back.
 */
#include "vyrciphers.h"
#include "vyrkeystream.h"

#include "cryptoreference.h"
#include "testsupport.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QRandomGenerator>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using TestSupport::pseudoRandomBytes;

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Takes any number of bytes, so the refusal tests can also build keys that are empty, too short or
// too long.
VYRKey keyOf(const QByteArray &bytes)
{
    VYRKey k = VYRKey::fromHex(QString::fromLatin1(bytes.toHex()));
    return k;
}

// Eight bytes fill only the first half of an AES block; the second half holds the big-endian block
// number, offset / 16.
const QByteArray Iv8 = QByteArray::fromHex("a1b2c3d4e5f60718");

// The derivation exactly as defined, block by block, without shortcuts.
QByteArray referencePasswordKey(const QString &password, int length)
{
    const QByteArray p = password.toLatin1();
    // The salt is hashed as these 32 characters of text, not as the 16 bytes they would give if
    // read as hex.
    const QByteArray s("fcd0ddf6f29cf0ca2c3b5879f67134a5");
    QByteArray r;
    // Each round adds one 16-byte MD5 result, and the counter starts at 1. A 128-byte key takes
    // eight rounds; for 20 bytes two rounds give 32 bytes and the last 12 are cut off.
    for (quint32 i = 1; r.size() < length; ++i) {
        char counter[4];
        qToBigEndian<quint32>(i, counter);
        const QByteArray x = s + QByteArray(counter, 4);
        QByteArray a = QCryptographicHash::hash(x, QCryptographicHash::Md5);
        QByteArray b = QCryptographicHash::hash(p, QCryptographicHash::Md5);
        for (int k = 0; k < 999; ++k) {
            b = QCryptographicHash::hash(b, QCryptographicHash::Md5);
            a = Reference::xorBytes(a, b);
        }
        r += a;
    }
    return r.left(length);
}

// The wrap as defined: eight counter-mode passes, computed block by block.
QByteArray referenceWrap(const QByteArray &key, const QByteArray &w)
{
    QByteArray out = key;
    // Pass i takes its counter prefix from bytes 16i to 16i+7 of w, so pass 7 uses bytes 112 to
    // 119. Pass 0 uses zeros instead, because bytes 0 to 15 are the AES key of all passes. Since
    // every pass is an XOR, wrapping twice gives the key back.
    for (int i = 7; i >= 0; --i) {
        const QByteArray prefix = i > 0 ? w.mid(16 * i, 8) : QByteArray(8, '\0');
        for (int b = 0; b < 8; ++b) {
            const QByteArray ks = Reference::aes(w.left(16), Reference::counterBlock(prefix, quint64(b)));
            for (int j = 0; j < 16; ++j)
                out[16 * b + j] = char(out[16 * b + j] ^ ks[j]);
        }
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data fills the
// table for the slot of the same name without the ending, which then runs once per row.
class TestCiphers : public QObject
{
    Q_OBJECT
private slots:
    void cipherTable_data();
    void cipherTable();

    void aesKnownAnswers_data();
    void aesKnownAnswers();

    void keystreamA_data();
    void keystreamA();
    void keystreamAOnePassIsCounterMode();
    void keystreamAOffsets();
    void keystreamARefusesBadInput_data();
    void keystreamARefusesBadInput();

    void preparedKeySharedByThreads();
    void keyWrap();
    void keyWrapRefusesWrongSizes_data();
    void keyWrapRefusesWrongSizes();

    void passwordKey_data();
    void passwordKey();
    void passwordKeyRules();

    void keyValue();
    void keyStreamForm();
    void randomValues();

    void headerNames_data();
    void headerNames();
    void headerLayout();
    void headerTimes_data();
    void headerTimes();
    void headerReadResults();
    void headerNameLengthBeyondRoom();
    void headerWriteFailures();
    void headerByPath();
    void headerIvOnly();
    void committedItem();
};

void TestCiphers::cipherTable_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bits");
    QTest::newRow("1") << 1 << "AES128" << 128;
    QTest::newRow("2") << 2 << "AES256" << 256;
    QTest::newRow("3") << 3 << "AES512" << 512;
    QTest::newRow("4") << 4 << "AES1024" << 1024;
    // Ids outside 1 to 4 must give an empty name and 0 bits, and so 0 passes, rather than fall
    // back to a neighbouring cipher.
    QTest::newRow("0") << 0 << QString() << 0;
    QTest::newRow("5") << 5 << QString() << 0;
    QTest::newRow("-1") << -1 << QString() << 0;
}

void TestCiphers::cipherTable()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, bits);
    const VYRCipherProps props(id);
    QCOMPARE(props.name(), name);
    QCOMPARE(props.bits(), bits);
    // One pass stands for 128 bits: ids 1 to 4 give 1, 2, 4 and 8 passes, and each pass needs its
    // own 16 bytes of key. That is why id 4 uses a full 128-byte key.
    QCOMPARE(VYRCipherProps::passesOf(id), bits / 128);
}

void TestCiphers::aesKnownAnswers_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    // FIPS-197 appendix C.1, SP 800-38A F.1.1 (ECB-AES128).
    QTest::newRow("FIPS-197 C.1") << hex("000102030405060708090a0b0c0d0e0f")
                                  << hex("00112233445566778899aabbccddeeff")
                                  << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    const QByteArray k = hex("2b7e151628aed2a6abf7158809cf4f3c");
    QTest::newRow("38A block 1") << k << hex("6bc1bee22e409f96e93d7e117393172a") << hex("3ad77bb40d7a3660a89ecaf32466ef97");
    QTest::newRow("38A block 2") << k << hex("ae2d8a571e03ac9c9eb76fac45af8e51") << hex("f5d3d58503b9699de785895a96fdbaaf");
    QTest::newRow("38A block 3") << k << hex("30c81c46a35ce411e5fbc1191a0a52ef") << hex("43b1cd7f598ece23881b00e3ed030688");
    QTest::newRow("38A block 4") << k << hex("f69f2445df4f9b17ad2b417be66c3710") << hex("7b0c785e27e8ad3f8223207104725dd4");
}

// Checks the same vector at three levels: the reference function, the bare block engine and the
// public stream call. The first one that fails tells where the error lies.
void TestCiphers::aesKnownAnswers()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);

    // The test's own block function, on which the reference keystreams rest.
    QCOMPARE(Reference::aes(key, plain).toHex(), cipher.toHex());

    // The engine's prepared schedule.
    auto schedule = VYRKeySchedule::create(reinterpret_cast<const uchar *>(key.constData()));
    QVERIFY(schedule);
    QByteArray out(16, '\0');
    QVERIFY(VYRKeystream::encryptBlocks(*schedule, reinterpret_cast<const uchar *>(plain.constData()),
                                        reinterpret_cast<uchar *>(out.data()), 1));
    QCOMPARE(out.toHex(), cipher.toHex());

    // Through keystream A: with K[16(p-1)..] = Q ^ P the second term is AES(P),
    // so the id-p stream XOR the id-1 stream over block 0 is the vector.
    for (int id = 2; id <= 4; ++id) {
        // Random bytes fill the rest of the key, so a chunk that wrongly takes part in the result
        // changes it and fails the comparison.
        QByteArray k = pseudoRandomBytes(128, 7);
        k.replace(0, 16, key);
        const int p = Reference::passes(id);
        // Q is the counter block for offset 0. The engine XORs it with this chunk, and Q ^ P ^ Q
        // leaves P as the AES input. For id 4 the replaced chunk is bytes 112 to 127.
        k.replace(16 * (p - 1), 16, Reference::xorBytes(Reference::counterBlock(Iv8, 0), plain));
        VYRKey vk = keyOf(k);
        // Enciphering zeros yields the bare keystream, so XORing the two results removes the term
        // they share.
        QByteArray one(16, '\0'), many(16, '\0');
        QCOMPARE(VYRCrypto::encryptStream(one.data(), 16, 0, Iv8.constData(), 1, &vk), 0);
        QCOMPARE(VYRCrypto::encryptStream(many.data(), 16, 0, Iv8.constData(), id, &vk), 0);
        QCOMPARE(Reference::xorBytes(one, many).toHex(), cipher.toHex());
    }
}

void TestCiphers::keystreamA_data()
{
    QTest::addColumn<int>("id");
    for (int id = 1; id <= 4; ++id)
        QTest::newRow(qPrintable(VYRCipherProps(id).name())) << id;
}

// Random offsets, lengths and chunkings against the per-block construction.
void TestCiphers::keystreamA()
{
    QFETCH(int, id);
    // The seed depends on the id alone, so a failing round comes back with the same offsets and
    // lengths on the next run.
    QRandomGenerator rng(quint32(1000 + id));
    const QByteArray keyBytes = pseudoRandomBytes(128, quint32(id));
    VYRKey key = keyOf(keyBytes);
    for (int round = 0; round < 40; ++round) {
        const QByteArray iv = pseudoRandomBytes(8, quint32(round + 1));
        qint64 offset = rng.bounded(100000);
        if (round % 5 == 4)
            offset += qint64(1) << (30 + rng.bounded(28)); // far into a big file
        // The length may be 0. The loop is then skipped, and the decryptStream call below must
        // still succeed on no data.
        const int length = rng.bounded(40000);
        const QByteArray plain = pseudoRandomBytes(length, quint32(round * 31 + id));
        const QByteArray expected = Reference::streamA(keyBytes, id, iv, offset, plain);

        QByteArray data = plain;
        int done = 0;
        while (done < length) {
            // Odd rounds use pieces of 1 to 20 bytes, even rounds 1 to 20000. Most boundaries fall
            // inside a 16-byte block, so each call has to find its place in the stream from offset
            // + done alone.
            const int n = qMin(length - done, int(rng.bounded(round % 2 ? 20 : 20000)) + 1);
            QCOMPARE(VYRCrypto::encryptStream(data.data() + done, n, offset + done, iv.constData(), id, &key), 0);
            done += n;
        }
        QCOMPARE(data.toHex(), expected.toHex());
        // Deciphering is the same operation, in one piece.
        QCOMPARE(VYRCrypto::decryptStream(data.data(), length, offset, iv.constData(), id, &key), 0);
        QCOMPARE(data, plain);
    }
    // The key came from fromHex without a schedule, so the stream call itself built one and kept
    // it in the key object. A call may therefore write to an unprepared key.
    QVERIFY(key.scheduleReady);
}

void TestCiphers::keystreamAOnePassIsCounterMode()
{
    // With id 1, keystream A is AES-128-CTR from IV8 | be64(offset / 16).
    const QByteArray keyBytes = pseudoRandomBytes(128, 3);
    VYRKey key = keyOf(keyBytes);
    // 512 + 16000 = 16512 is a multiple of 16, here block 1032. OpenSSL has to start at a block
    // edge, because its counter block cannot express an offset within a block.
    const qint64 offset = 512 + 16 * 1000;
    QByteArray counter = Reference::counterBlock(Iv8, quint64(offset / 16));
    QByteArray ctr(4096, '\0');
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, reinterpret_cast<const uchar *>(keyBytes.constData()),
                       reinterpret_cast<const uchar *>(counter.constData()));
    EVP_EncryptUpdate(ctx, reinterpret_cast<uchar *>(ctr.data()), &n, reinterpret_cast<const uchar *>(ctr.constData()),
                      ctr.size());
    EVP_CIPHER_CTX_free(ctx);
    QByteArray a(4096, '\0');
    QCOMPARE(VYRCrypto::encryptStream(a.data(), a.size(), offset, Iv8.constData(), 1, &key), 0);
    QCOMPARE(a, ctr);
    // With more passes the stream differs.
    QByteArray b(4096, '\0');
    QCOMPARE(VYRCrypto::encryptStream(b.data(), b.size(), offset, Iv8.constData(), 2, &key), 0);
    QVERIFY(b != ctr);
}

// The stream depends on the absolute offset, not on where a call begins. Both buffers end at
// offset 116, so the one started at 20 must equal the one started at 16 without its first 4 bytes.
void TestCiphers::keystreamAOffsets()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 4));
    for (int id = 1; id <= 4; ++id) {
        QByteArray from16(100, '\0'), from20(96, '\0');
        VYRCrypto::encryptStream(from16.data(), from16.size(), 16, Iv8.constData(), id, &key);
        VYRCrypto::encryptStream(from20.data(), from20.size(), 20, Iv8.constData(), id, &key);
        QCOMPARE(from20, from16.mid(4));
    }
    // Cipher id 0 leaves the data as it is.
    QByteArray plain("plain text");
    // Id 0 counts as success here, unlike the other ids outside 1 to 4, and unlike the header
    // writer, which refuses it.
    QCOMPARE(VYRCrypto::encryptStream(plain.data(), plain.size(), 0, Iv8.constData(), 0, &key), 0);
    QCOMPARE(plain, QByteArray("plain text"));
}

void TestCiphers::keystreamARefusesBadInput_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("keySize");
    QTest::addColumn<qint64>("offset");
    QTest::newRow("id 5") << 5 << 128 << qint64(0);
    QTest::newRow("id -1") << -1 << 128 << qint64(0);
    // 257 has the low byte 1, so a check made after cutting the id to 8 bits would accept it as
    // AES128.
    QTest::newRow("id 256+1") << 257 << 128 << qint64(0);
    QTest::newRow("id 2, 16-byte key") << 2 << 16 << qint64(0);
    // Id 4 needs 8 * 16 = 128 bytes, so this key is a single byte short. The 16-byte key above
    // lacks the second chunk of id 2.
    QTest::newRow("id 4, 127-byte key") << 4 << 127 << qint64(0);
    QTest::newRow("id 1, empty key") << 1 << 0 << qint64(0);
    QTest::newRow("negative offset") << 1 << 128 << qint64(-16);
    // The start itself is a valid qint64, but start plus 16 bytes passes the maximum by 11. The
    // range check must cover the end of the data too.
    QTest::newRow("offset overflows") << 1 << 128 << (std::numeric_limits<qint64>::max() - 5);
}

void TestCiphers::keystreamARefusesBadInput()
{
    QFETCH(int, id);
    QFETCH(int, keySize);
    QFETCH(qint64, offset);
    VYRKey key = keyOf(pseudoRandomBytes(keySize, 5));
    QByteArray data("sixteen bytes!!!");
    // Refused, and the data never comes back as if enciphered.
    QCOMPARE(VYRCrypto::encryptStream(data.data(), data.size(), offset, Iv8.constData(), id, &key), 1);
    QCOMPARE(data, QByteArray(16, '\0'));
}

// A prepared key's schedule is only read: threads may share the key object.
void TestCiphers::preparedKeySharedByThreads()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 8));
    // Must come before the threads start. On an unprepared key the first stream call builds the
    // schedule, and several threads would then write to the same object.
    QVERIFY(key.prepareSchedule());
    const QByteArray plain = pseudoRandomBytes(70000, 9);
    QByteArray expected[4];
    for (int id = 1; id <= 4; ++id) {
        expected[id - 1] = plain;
        // Offset 512 + id starts inside a block, at a different place for each id. These results
        // are made by one thread before the others start.
        VYRCrypto::encryptStream(expected[id - 1].data(), plain.size(), 512 + id, Iv8.constData(), id, &key);
    }
    // The threads only count mismatches, as QCOMPARE would merely return from the lambda. The
    // comparison happens after all have finished.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // Takes t by value, because the loop changes it while the thread runs. The rest is
        // borrowed by reference from this function, so all threads must be joined before it
        // returns.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                const int id = 1 + (t + round) % 4;
                QByteArray data = plain;
                VYRCrypto::encryptStream(data.data(), data.size(), 512 + id, Iv8.constData(), id, &key);
                if (data != expected[id - 1])
                    ++failures;
            }
        });
    }
    for (auto &th : threads)
        th.join();
    QCOMPARE(failures.load(), 0);
}

void TestCiphers::keyWrap()
{
    const QByteArray w = pseudoRandomBytes(128, 11);
    const QByteArray original = pseudoRandomBytes(128, 12);
    VYRKey wrapping = keyOf(w);

    QByteArray k = original;
    // A second reference to the same buffer. If encryptKey wrote without detaching, this value
    // would change as well.
    const QByteArray shared = k; // implicitly shared with k
    QCOMPARE(VYRCrypto::encryptKey(&k, wrapping), 0);
    QCOMPARE(shared, original);
    QCOMPARE(k.toHex(), referenceWrap(original, w).toHex());
    QVERIFY(k != original);
    QCOMPARE(VYRCrypto::decryptKey(&k, wrapping), 0);
    QCOMPARE(k, original);
    // The wrapping key's own bytes and schedule state are untouched.
    QCOMPARE(wrapping.bytes, w);

    // Bytes 16i+8 .. 16i+15 (i > 0; bytes 8-15 belong to the AES key) take
    // no part; every other chunk byte does.
    QByteArray wrapped = original;
    VYRCrypto::encryptKey(&wrapped, wrapping);
    QByteArray w2 = w;
    // Inverts the 56 bytes at 24 to 31, 40 to 47 and so on up to 120 to 127. The wrapped result
    // must stay the same.
    for (int i = 1; i < 8; ++i)
        for (int j = 8; j < 16; ++j)
            w2[16 * i + j] = char(~w2[16 * i + j]);
    QByteArray other = original;
    VYRCrypto::encryptKey(&other, keyOf(w2));
    QCOMPARE(other, wrapped);
    // 0, 8 and 15 lie in the AES key, 16 and 23 are the ends of the first counter prefix, 112 and
    // 119 those of the last. Flipping one bit at any of them must change the result.
    for (int pos : {0, 8, 15, 16, 23, 112, 119}) {
        QByteArray w3 = w;
        w3[pos] = char(w3[pos] ^ 1);
        QByteArray third = original;
        VYRCrypto::encryptKey(&third, keyOf(w3));
        QVERIFY2(third != wrapped, qPrintable(QString::number(pos)));
    }
}

void TestCiphers::keyWrapRefusesWrongSizes_data()
{
    QTest::addColumn<int>("keySize");
    QTest::addColumn<int>("wrappingSize");
    QTest::newRow("key 0") << 0 << 128;
    QTest::newRow("key 16") << 16 << 128;
    QTest::newRow("key 127") << 127 << 128;
    QTest::newRow("key 129") << 129 << 128;
    QTest::newRow("wrapping key 0") << 128 << 0;
    QTest::newRow("wrapping key 64") << 128 << 64;
}

// Both keys must have exactly 128 bytes. A refusal leaves the key bytes as they were, whereas a
// refused stream call zeroes its data.
void TestCiphers::keyWrapRefusesWrongSizes()
{
    QFETCH(int, keySize);
    QFETCH(int, wrappingSize);
    const QByteArray original = pseudoRandomBytes(keySize, 21);
    QByteArray k = original;
    QCOMPARE(VYRCrypto::encryptKey(&k, keyOf(pseudoRandomBytes(wrappingSize, 22))), 1);
    QCOMPARE(k, original);
    QCOMPARE(VYRCrypto::decryptKey(&k, keyOf(pseudoRandomBytes(wrappingSize, 22))), 1);
    QCOMPARE(k, original);
    QCOMPARE(VYRCrypto::encryptKey(nullptr, keyOf(pseudoRandomBytes(128, 22))), 1);
}

void TestCiphers::passwordKey_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("empty") << QString("");
    QTest::newRow("null") << QString();
    QTest::newRow("ascii") << QString("correct horse battery staple");
    // The literal is split before the "e", which would otherwise be read as a further hex digit of
    // the escape.
    QTest::newRow("latin-1") << QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e \xc3\xa9t\xc3\xa9");
    QTest::newRow("long") << QString(300, QLatin1Char('x'));
}

void TestCiphers::passwordKey()
{
    QFETCH(QString, password);
    const QByteArray k = VYRKey::passwordToKey(password, 128);
    QCOMPARE(k.size(), 128);
    QCOMPARE(k.toHex(), referencePasswordKey(password, 128).toHex());
    QCOMPARE(VYRKey::passwordToKey(password, 128), k);
    QCOMPARE(VYRKey(password).bytes, k);
    // A shorter request gives a prefix of the longer key. 20 bytes end inside the second 16-byte
    // block, so this also covers cutting a block.
    QCOMPARE(VYRKey::passwordToKey(password, 20), k.left(20));
}

void TestCiphers::passwordKeyRules()
{
    // Characters above U+00FF all count as "?".
    const QByteArray a = VYRKey::passwordToKey(QString::fromUtf8("pass\xc4\x80"), 128);
    QCOMPARE(VYRKey::passwordToKey(QString::fromUtf8("pass\xe2\x82\xac"), 128), a);
    QCOMPARE(VYRKey::passwordToKey(QString("pass?"), 128), a);
    QVERIFY(VYRKey::passwordToKey(QString("pass!"), 128) != a);
    // The null and the empty password give the same defined key.
    QCOMPARE(VYRKey::passwordToKey(QString(), 128), VYRKey::passwordToKey(QString(""), 128));
    // Pinned: the salt and the derivation are part of every stored vault.
    QCOMPARE(VYRKey::passwordToKey(QString("password"), 16).toHex(),
             referencePasswordKey(QString("password"), 16).toHex());
}

// Follows a key through its life: made from hex, copied, assigned and moved. The bytes must
// survive each step, and a prepared schedule must go along with a copy.
void TestCiphers::keyValue()
{
    const QByteArray bytes = pseudoRandomBytes(128, 31);
    const QString text = QString::fromLatin1(bytes.toHex());
    VYRKey key = VYRKey::fromHex(text);
    QCOMPARE(key.bytes, bytes);
    QVERIFY(!key.scheduleReady);
    QCOMPARE(key.toHex(), text);
    QCOMPARE(key.toHex().size(), 256);
    QCOMPARE(key.toHex(), key.toHex().toLower());

    // A key destroyed while a copy lives leaves the copy intact.
    VYRKey *original = new VYRKey(key);
    QVERIFY(original->prepareSchedule());
    VYRKey copy(*original);
    QVERIFY(copy.scheduleReady);
    QCOMPARE(copy.schedule, original->schedule);
    delete original;
    QCOMPARE(copy.bytes, bytes);
    QByteArray data(64, 'a'), expected(64, 'a');
    // The copy uses the schedule it took over from the deleted key, while key has none yet and
    // builds its own. Equal output shows that the copied schedule still works.
    VYRCrypto::encryptStream(data.data(), 64, 0, Iv8.constData(), 4, &copy);
    VYRCrypto::encryptStream(expected.data(), 64, 0, Iv8.constData(), 4, &key);
    QCOMPARE(data, expected);

    // Assignment copies bytes, flag and schedule.
    VYRKey assigned = VYRKey::fromHex(QString());
    assigned = copy;
    QCOMPARE(assigned.bytes, bytes);
    QVERIFY(assigned.scheduleReady);
    // Self-assignment must not release or clear the bytes before they are copied.
    assigned = assigned;
    QCOMPARE(assigned.bytes, bytes);
    VYRKey moved(std::move(assigned));
    QCOMPARE(moved.bytes, bytes);
}

void TestCiphers::keyStreamForm()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 41));
    QVERIFY(key.prepareSchedule());
    QByteArray buffer;
    {
        QDataStream out(&buffer, QIODevice::WriteOnly);
        out << key;
    }
    // The stream form is a 4-byte big-endian length, 0x80 for 128, and then the raw bytes. The
    // schedule is not stored, although this key has one.
    QCOMPARE(buffer.size(), 4 + 128);
    QCOMPARE(buffer.left(4), hex("00000080"));
    QCOMPARE(buffer.mid(4), key.bytes);

    // Reading replaces the bytes; a schedule made for other bytes goes with them.
    VYRKey other = keyOf(pseudoRandomBytes(128, 42));
    QVERIFY(other.prepareSchedule());
    QDataStream in(buffer);
    in >> other;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(other.bytes, key.bytes);
    // If the flag stayed set, the next stream call would go on using the schedule of the replaced
    // bytes. Cleared, it makes the call below build a new one, and both keys give the same stream.
    QVERIFY(!other.scheduleReady);
    QByteArray a(32, '\0'), b(32, '\0');
    VYRCrypto::encryptStream(a.data(), 32, 0, Iv8.constData(), 2, &key);
    VYRCrypto::encryptStream(b.data(), 32, 0, Iv8.constData(), 2, &other);
    QCOMPARE(a, b);
}

void TestCiphers::randomValues()
{
    // A key made without arguments gets 128 random bytes, so two of them must differ.
    const VYRKey a, b;
    QCOMPARE(a.bytes.size(), 128);
    QVERIFY(a.bytes != b.bytes);
    QVERIFY(!a.scheduleReady);

    QByteArray iv1, iv2;
    QCOMPARE(VYRCrypto::generateIV(&iv1), 0);
    QCOMPARE(VYRCrypto::generateIV(&iv2), 0);
    QCOMPARE(iv1.size(), 16);
    // Only the first 8 bytes are random. The zero half leaves room for the block number.
    QCOMPARE(iv1.mid(8), QByteArray(8, '\0'));
    QVERIFY(iv1.left(8) != iv2.left(8));
    // The leading colons are needed: inside this class the plain name means the test slot
    // passwordKey.
    QCOMPARE(::passwordKey.bytes.size(), 128);
}

// ---------------------------------------------------------------------- header

void TestCiphers::headerNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("id");
    // 240 characters is the longest name stored whole. A longer one becomes "." plus its last 239
    // characters, so the 241-character name loses "/b" and the end of the path is kept.
    const QString n240 = QString("/") + QString(239, QLatin1Char('a'));
    const QString n241 = QString("/b") + QString(239, QLatin1Char('a'));
    QTest::newRow("240 unchanged") << n240 << n240 << 1;
    QTest::newRow("241 shortened") << n241 << (QString(".") + n241.right(239)) << 2;
    QTest::newRow("1000 shortened") << QString(1000, QLatin1Char('z')) << (QString(".") + QString(239, QLatin1Char('z'))) << 3;
    QTest::newRow("latin-1") << QString::fromUtf8("/D\xc3\xa9j\xc3\xa0 vu/\xc3\xbf.txt")
                             << QString::fromUtf8("/D\xc3\xa9j\xc3\xa0 vu/\xc3\xbf.txt") << 4;
    // Each character above U+00FF becomes one "?", so the stored length equals the number of
    // characters.
    QTest::newRow("above U+00FF") << QString::fromUtf8("/\xe2\x82\xac\xe4\xb8\xad.doc") << QString("/??.doc") << 4;
    QTest::newRow("empty") << QString() << QString() << 1;
}

void TestCiphers::headerNames()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(int, id);
    VYRKey key = keyOf(pseudoRandomBytes(128, 51));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    QCOMPARE(VYRCrypto::writeFileHeader(&buffer, Iv8.constData(), when, name, id, &key), 0);
    QCOMPARE(buffer.size(), qint64(512));
    QCOMPARE(buffer.pos(), qint64(512));

    char iv[8];
    QDateTime time;
    QString read;
    // The buffer still stands at 512 after writing, so the reader has to go back to the start
    // itself. It leaves the device at 512 again, where the data begins.
    QCOMPARE(VYRCrypto::readFileHeader(&buffer, iv, &time, &read, id, &key), 0);
    QCOMPARE(read, stored);
    QCOMPARE(time, when);
    QCOMPARE(QByteArray(iv, 8), Iv8);
    QCOMPARE(buffer.pos(), qint64(512));
}

// Pins each byte range: IV 0-7, version 8, cipher id 9, time 10-13, name length 14-15, name from
// 16. Time and name are enciphered, each at its own offset in the file; the rest, including the
// padding after the name, is stored plain.
void TestCiphers::headerLayout()
{
    const QByteArray keyBytes = pseudoRandomBytes(128, 52);
    VYRKey key = keyOf(keyBytes);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    const QString name("/folder/file.txt");
    const QDateTime when = QDateTime::fromSecsSinceEpoch(0x12345678, Qt::UTC);
    QCOMPARE(VYRCrypto::writeFileHeader(&buffer, Iv8.constData(), when, name, 3, &key), 0);
    const QByteArray h = buffer.data();
    QCOMPARE(h.size(), 512);
    QCOMPARE(h.left(8), Iv8);
    QCOMPARE(int(h[8]), 1);
    QCOMPARE(int(h[9]), 3);
    // The time is little-endian, so 0x12345678 is stored as 78 56 34 12. The name length follows
    // the same order: 16 gives 10 00.
    QCOMPARE(Reference::streamA(keyBytes, 3, Iv8, 10, h.mid(10, 4)).toHex(), QByteArray("78563412"));
    QCOMPARE(h.mid(14, 2), hex("1000"));
    QCOMPARE(Reference::streamA(keyBytes, 3, Iv8, 16, h.mid(16, 16)), name.toLatin1());
    QCOMPARE(h.mid(32), QByteArray(512 - 32, '\0'));
}

void TestCiphers::headerTimes_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("epoch") << QDateTime::fromSecsSinceEpoch(0, Qt::UTC) << hex("00000000");
    // The largest time that can be stored. 0xFFFFFFFF is kept for times that are invalid or do not
    // fit in 32 unsigned bits.
    QTest::newRow("2106 last") << QDateTime::fromSecsSinceEpoch(0xFFFFFFFELL, Qt::UTC) << hex("feffffff");
    QTest::newRow("invalid") << QDateTime() << hex("ffffffff");
    QTest::newRow("before 1970") << QDateTime::fromSecsSinceEpoch(-1, Qt::UTC) << hex("ffffffff");
    QTest::newRow("after 2106") << QDateTime::fromSecsSinceEpoch(0x100000000LL, Qt::UTC) << hex("ffffffff");
    QTest::newRow("local time") << QDateTime::fromSecsSinceEpoch(1000, Qt::UTC).toLocalTime() << hex("e8030000");
}

void TestCiphers::headerTimes()
{
    QFETCH(QDateTime, time);
    QFETCH(QByteArray, stored);
    const QByteArray keyBytes = pseudoRandomBytes(128, 53);
    VYRKey key = keyOf(keyBytes);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QCOMPARE(VYRCrypto::writeFileHeader(&buffer, Iv8.constData(), time, "x", 2, &key), 0);
    QCOMPARE(Reference::streamA(keyBytes, 2, Iv8, 10, buffer.data().mid(10, 4)).toHex(), stored.toHex());
    QDateTime back;
    // Null is allowed for results the caller does not need, here the IV and the name.
    QCOMPARE(VYRCrypto::readFileHeader(&buffer, nullptr, &back, nullptr, 2, &key), 0);
    // The marker ffffffff is not turned back into an invalid time. It reads as the plain date
    // 0xFFFFFFFF seconds after 1970.
    QCOMPARE(back, QDateTime::fromSecsSinceEpoch(qFromLittleEndian<quint32>(stored.constData()), Qt::UTC));
}

void TestCiphers::headerReadResults()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 54));
    QBuffer good;
    good.open(QIODevice::ReadWrite);
    QCOMPARE(VYRCrypto::writeFileHeader(&good, Iv8.constData(), QDateTime(), "/a", 2, &key), 0);
    // Takes the bytes by value, so each call works on its own array. Results are 0 for success, 1
    // for too few bytes, 2 for a cipher that does not fit and 3 for an unknown version.
    auto readBack = [&](QByteArray bytes, int id) {
        QBuffer b(&bytes);
        b.open(QIODevice::ReadOnly);
        char iv[8];
        QDateTime t;
        QString n;
        return VYRCrypto::readFileHeader(&b, iv, &t, &n, id, &key);
    };
    QCOMPARE(readBack(good.data(), 2), 0);
    QCOMPARE(readBack(good.data().left(511), 2), 1);
    QCOMPARE(readBack(QByteArray(), 2), 1);
    QByteArray version = good.data();
    version[8] = 2;
    QCOMPARE(readBack(version, 2), 3);
    QCOMPARE(readBack(good.data(), 3), 2);
    QCOMPARE(readBack(good.data(), 2 + 256), 0); // only the low 8 bits are compared
    // A stored id outside 1-4 fails even when the caller expects it.
    for (int bad : {0, 5, 255}) {
        QByteArray h = good.data();
        h[9] = char(bad);
        QCOMPARE(readBack(h, bad), 2);
    }
    // A key too short for the stored cipher fails instead of reading past it.
    QByteArray h = good.data();
    h[9] = 4;
    // 64 bytes are enough for the four passes of id 3 but not for the eight of id 4.
    VYRKey shortKey = keyOf(pseudoRandomBytes(64, 1));
    QBuffer b(&h);
    b.open(QIODevice::ReadOnly);
    QCOMPARE(VYRCrypto::readFileHeader(&b, nullptr, nullptr, nullptr, 4, &shortKey), 2);
}

void TestCiphers::headerNameLengthBeyondRoom()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 55));
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    QCOMPARE(VYRCrypto::writeFileHeader(&out, Iv8.constData(), QDateTime(), QString(240, 'n'), 1, &key), 0);
    QByteArray bytes = out.data();
    // Fill the whole name room with enciphered non-zero bytes and claim more.
    QByteArray room(496, 'r');
    VYRCrypto::encryptStream(room.data(), room.size(), 16, Iv8.constData(), 1, &key);
    bytes.replace(16, 496, room);
    // The length field is not enciphered, so it can be set directly. It now claims 65535 bytes,
    // which the reader must limit to 496.
    bytes[14] = char(0xff);
    bytes[15] = char(0xff);
    // Gives an unlimited read something to take. Without these bytes it would just meet the end of
    // the buffer and might look correct.
    bytes += QByteArray(4096, 'X');
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QString name;
    QCOMPARE(VYRCrypto::readFileHeader(&in, nullptr, nullptr, &name, 1, &key), 0);
    QCOMPARE(name, QString(496, 'r'));
    QCOMPARE(in.pos(), qint64(512));
}

void TestCiphers::headerWriteFailures()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 56));
    // The sizes stop the write at different points of the header. 511 must still fail, and 512
    // below must succeed, so a header is either complete or reported as an error.
    for (qint64 room : {0, 7, 8, 15, 100, 511}) {
        TestSupport::FailingDevice device(room);
        device.open(QIODevice::ReadWrite);
        QCOMPARE(VYRCrypto::writeFileHeader(&device, Iv8.constData(), QDateTime(), "/name", 1, &key), 14);
    }
    TestSupport::FailingDevice device(512);
    device.open(QIODevice::ReadWrite);
    QCOMPARE(VYRCrypto::writeFileHeader(&device, Iv8.constData(), QDateTime(), "/name", 1, &key), 0);
    // Ids outside 1-4 would make an unreadable file: nothing is written.
    for (int bad : {0, 5, -2}) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QCOMPARE(VYRCrypto::writeFileHeader(&buffer, Iv8.constData(), QDateTime(), "/name", bad, &key), 14);
        // The same code 14 stands for a bad id and a failed write, but the id is checked before
        // the first byte goes out.
        QCOMPARE(buffer.size(), qint64(0));
    }
}

// The form that takes a path returns the stored id instead of comparing it with an expected one.
// Its result codes also differ from those of the device form: 3 means the file cannot be opened,
// and 2 covers both an unknown version and an unknown cipher.
void TestCiphers::headerByPath()
{
    TestSupport::TempFolder folder;
    VYRKey key = keyOf(pseudoRandomBytes(128, 57));
    const QString path = folder.filePath("item");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);
        QCOMPARE(VYRCrypto::writeFileHeader(&f, Iv8.constData(), when, "/docs/a.txt", 3, &key), 0);
        QVERIFY(f.write("content") == 7);
    }
    QDateTime time;
    QString name;
    int id = 0;
    QCOMPARE(VYRCrypto::readFileHeader(path, &time, &name, &id, &key), 0);
    QCOMPARE(id, 3);
    QCOMPARE(name, QString("/docs/a.txt"));
    QCOMPARE(time, QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC));

    QCOMPARE(VYRCrypto::readFileHeader(folder.filePath("missing"), &time, &name, &id, &key), 3);
    QVERIFY(folder.writeFile("short", QByteArray(511, 'a')));
    QCOMPARE(VYRCrypto::readFileHeader(folder.filePath("short"), &time, &name, &id, &key), 1);
    QByteArray bytes = TestSupport::readFile(path);
    bytes[8] = 2;
    QVERIFY(folder.writeFile("version", bytes));
    QCOMPARE(VYRCrypto::readFileHeader(folder.filePath("version"), &time, &name, &id, &key), 2);
    bytes[8] = 1;
    bytes[9] = 9;
    QVERIFY(folder.writeFile("cipher", bytes));
    QCOMPARE(VYRCrypto::readFileHeader(folder.filePath("cipher"), &time, &name, &id, &key), 2);
    // The id is handed back even though the call failed, so a caller must look at the result
    // before using it.
    QCOMPARE(id, 9);
}

void TestCiphers::headerIvOnly()
{
    VYRKey key = keyOf(pseudoRandomBytes(128, 58));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QCOMPARE(VYRCrypto::writeFileHeader(&buffer, Iv8.constData(), QDateTime(), "/a", 4, &key), 0);
    // An odd start position shows that this form, too, reads from the beginning.
    buffer.seek(3);
    // This form fills 16 bytes, the IV and then 8 zeros, so the caller's buffer must have that
    // size. The 8-byte buffers used with the longer form would be overrun.
    char iv[16];
    std::memset(iv, 'x', 16);
    QCOMPARE(VYRCrypto::readFileHeader(&buffer, iv), 0);
    QCOMPARE(QByteArray(iv, 16), Iv8 + QByteArray(8, '\0'));
    QCOMPARE(buffer.pos(), qint64(512));

    QByteArray small(100, 's');
    QBuffer tiny(&small);
    tiny.open(QIODevice::ReadOnly);
    // Filled again so that the zeros checked below can only come from the failed call, which must
    // not leave old bytes behind as an IV.
    std::memset(iv, 'x', 16);
    QCOMPARE(VYRCrypto::readFileHeader(&tiny, iv), 1);
    QCOMPARE(QByteArray(iv, 16), QByteArray(16, '\0'));
}

// A file item written once by an earlier build: header and data by keystream A.
void TestCiphers::committedItem()
{
    // Key seed, cipher id, name, time and payload must match what make_crypto_files used for this
    // item. The time, for example, is 1700000000 plus id 3.
    const QByteArray keyBytes = pseudoRandomBytes(128, 2026);
    VYRKey key = keyOf(keyBytes);
    QFile file(TestSupport::dataPath("crypto/item-aes512.bin"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    char iv[8];
    QDateTime time;
    QString name;
    QCOMPARE(VYRCrypto::readFileHeader(&file, iv, &time, &name, 3, &key), 0);
    QCOMPARE(name, QString::fromUtf8("/Fotos/Caf\xc3\xa9.jpg"));
    QCOMPARE(time, QDateTime::fromSecsSinceEpoch(1700000003, Qt::UTC));
    QByteArray data = file.readAll();
    QCOMPARE(data.size(), 5000);
    // The reference deciphers first and returns a new array, so data is still enciphered for the
    // engine's in-place call that follows. Both start at 512, the end of the header.
    QCOMPARE(Reference::streamA(keyBytes, 3, QByteArray(iv, 8), 512, data), pseudoRandomBytes(5000, 3));
    QCOMPARE(VYRCrypto::decryptStream(data.data(), data.size(), 512, iv, 3, &key), 0);
    QCOMPARE(data, pseudoRandomBytes(5000, 3));
}

// Runs the tests without a GUI application. The class is declared in this source file, so its moc
// output has to be included after it.
QTEST_GUILESS_MAIN(TestCiphers)
#include "tst_ciphers.moc"
