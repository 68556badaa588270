/*
 * Checks the byte-level helpers with known answers, round trips and bad input: Base64, MD5, two
 * block ciphers in ECB mode, raw deflate, and the binary writer and reader. The tests are
 * independent of each other; the cipher tests share fromHex for their keys. Codecs, ciphers and
 * inflate report bad input through a result that tests false. The reader instead hands back plain
 * values and remembers that it failed, so a caller may read a whole record and check once at the
 * end.
 */
#include <gtest/gtest.h>

#include "engine/base/base64.h"
#include "engine/base/bytes.h"
#include "engine/base/cipher.h"
#include "engine/base/deflate.h"
#include "engine/base/md5.h"

namespace Braxo {
namespace {

// Takes two digits per byte, so "0aff" gives 0x0A, 0xFF. A last odd digit is dropped without
// notice, and a pair that does not start with a hex digit makes std::stoi throw.
Bytes fromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

TEST(BaseCodec, Base64) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // Lengths zero to six reach each remainder modulo three twice or more: one byte left over ends
    // in "==", two left over end in "=", none needs no padding.
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(base64Encode(c.plain), c.encoded);
        auto back = base64Decode(c.encoded);
        ASSERT_TRUE(back);
        EXPECT_EQ(asText(*back), c.plain);
    }
    const uint8_t all[] = {0x00, 0xFF, 0xFE, 0x80, 0x7F};
    // The bytes 00 FF FE split into the six-bit values 0, 15, 63 and 62, which are A, P, / and +.
    // This pins the standard alphabet, not the URL one with - and _.
    EXPECT_EQ(base64Encode(all), "AP/+gH8=");
    EXPECT_EQ(asText(*base64Decode("Zm9v\r\nYmFy")), "foobar");
    // Padding is mandatory and may stand only at the very end: missing, early or inner "=" signs
    // fail, as do foreign characters and a second text joined after the padding.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg==", "Zm=v"})
        EXPECT_FALSE(base64Decode(bad)) << bad;
}

TEST(BaseCodec, Md5) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(md5(asBytes("")).size(), 16u);
}

TEST(BaseCipher, AesEcbZeroPadding) {
    const Bytes key = fromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = R"({"user_id":12345})";  // 17 bytes: padded to 32
    auto encrypted = aes128EcbEncrypt(asBytes(plain), key);
    ASSERT_TRUE(encrypted);
    EXPECT_EQ(toHex(*encrypted), "0458c2d25b0f434c38c47590e5f2117657514bb10e050d1491b73c894ceb25de");
    auto decrypted = aes128EcbDecrypt(*encrypted, key);
    ASSERT_TRUE(decrypted);
    // Decryption keeps the zero padding, since padding zeros cannot be told from zeros in the
    // data. The caller must know the real length, here 17.
    ASSERT_EQ(decrypted->size(), 32u);
    EXPECT_EQ(asText(std::span(*decrypted).first(17)), plain);
    EXPECT_EQ((*decrypted)[31], 0);
    // A whole block gets no extra padding; empty stays empty.
    EXPECT_EQ(aes128EcbEncrypt(Bytes(16, 1), key)->size(), 16u);
    // Empty input is a success with an empty result, not a failure.
    EXPECT_TRUE(aes128EcbEncrypt({}, key)->empty());
    // Decryption needs whole 16-byte blocks, and both directions need a key of exactly 16 bytes;
    // the 24-byte key is refused too.
    EXPECT_FALSE(aes128EcbDecrypt(Bytes(17, 0), key));
    EXPECT_FALSE(aes128EcbDecrypt(Bytes(16, 0), Bytes(15, 0)));
    EXPECT_FALSE(aes128EcbEncrypt(asBytes(plain), Bytes(24, 0)));
}

TEST(BaseCipher, TripleDesEcbPkcs7) {
    const Bytes key = fromHex("0123456789abcdeffedcba987654321089abcdef01234567");
    const std::string plain = "device=pc&user=7";  // 16 bytes: a whole block of padding follows
    auto encrypted = tripleDesEcbEncrypt(asBytes(plain), key);
    ASSERT_TRUE(encrypted);
    // The 16 bytes of text grow to 24: PKCS#7 always pads, here with eight bytes of value 8, so
    // that decryption can tell how much to strip.
    EXPECT_EQ(toHex(*encrypted), "e0f1952adaa46a126cf2092fd4b42d97455cf52f367d3b35");
    auto decrypted = tripleDesEcbDecrypt(*encrypted, key);
    ASSERT_TRUE(decrypted);
    EXPECT_EQ(asText(*decrypted), plain);
    Bytes damaged = *encrypted;
    // The last block holds nothing but padding. In ECB a changed bit garbles its whole block, so
    // the padding no longer checks out and decryption fails.
    damaged.back() ^= 0x55;
    EXPECT_FALSE(tripleDesEcbDecrypt(damaged, key));
    // Nine bytes are not a multiple of the 8-byte block, and the key must have all 24 bytes.
    EXPECT_FALSE(tripleDesEcbDecrypt(Bytes(9, 0), key));
    EXPECT_FALSE(tripleDesEcbEncrypt(asBytes(plain), Bytes(16, 0)));
}

TEST(BaseDeflate, RoundTripAndTrailingZeros) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i % 7) + " of the play record\n";
    Bytes packed = deflateRaw(asBytes(text));
    EXPECT_LT(packed.size(), text.size() / 4);
    auto back = inflateRaw(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(asText(*back), text);
    EXPECT_EQ(inflateRaw(deflateRaw(asBytes(text), 0))->size(), text.size());
    EXPECT_TRUE(inflateRaw(deflateRaw({}))->empty());
    // Zero padding after the stream, as the cipher leaves it, is ignored.
    Bytes padded = packed;
    padded.resize(padded.size() + 13, 0);
    EXPECT_EQ(asText(*inflateRaw(padded)), text);
    std::string error;
    // One byte other than zero in the tail is enough to turn ignored padding into an error.
    padded.back() = 1;
    EXPECT_FALSE(inflateRaw(padded, &error));
    EXPECT_NE(error.find("after the end"), std::string::npos);
}

TEST(BaseDeflate, TruncatedGarbledAndBombsFail) {
    std::string text(5000, 'a');
    for (size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
    Bytes packed = deflateRaw(asBytes(text));
    std::string error;
    // Starts with the empty prefix: a stream cut at any of these places must fail, not return the
    // part decoded so far.
    for (size_t n = 0; n < packed.size(); n += 3) {
        EXPECT_FALSE(inflateRaw(std::span(packed).first(n), &error)) << n;
        EXPECT_FALSE(error.empty());
    }
    // Deflate reads bits from the low end, so 0xFF announces a final block of type 3, a reserved
    // type.
    const uint8_t garbage[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34};
    EXPECT_FALSE(inflateRaw(garbage, &error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;

    Bytes zeros(1 << 20, 0);
    // A mebibyte of zeros packs into less than 2000 bytes, so the packed size says nothing about
    // the memory needed. The third argument of inflateRaw caps the output.
    Bytes bomb = deflateRaw(zeros, 9);
    EXPECT_LT(bomb.size(), 2000u);
    EXPECT_FALSE(inflateRaw(bomb, &error, 1000));
    EXPECT_NE(error.find("limit"), std::string::npos);
    EXPECT_EQ(inflateRaw(bomb, &error, zeros.size())->size(), zeros.size());  // exactly at the limit
}

TEST(BaseBytes, ReaderWriterAndBounds) {
    ByteWriter w;
    w.u8(0xAB);
    w.i16(-2);
    w.u32(0x01020304);
    w.i64(-5);
    w.f32(1.5f);
    w.f64(-0.25);
    w.boolean(true);
    w.length7(300);
    w.string("日本");
    // Offsets follow from the widths written before: one byte and two bytes put the u32 at 3;
    // adding 4 + 8 + 4 + 8 + 1 puts the length at 28.
    EXPECT_EQ(w.data()[3], 0x04);   // little-endian
    EXPECT_EQ(w.data()[28], 0xAC);  // 300 in 7-bit groups: 0xAC 0x02
    EXPECT_EQ(w.data()[29], 0x02);
    Bytes data = w.take();
    ByteReader r(data);
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.u32(), 0x01020304u);
    EXPECT_EQ(r.i64(), -5);
    EXPECT_EQ(r.f32(), 1.5f);
    EXPECT_EQ(r.f64(), -0.25);
    EXPECT_TRUE(r.boolean());
    EXPECT_EQ(r.length7(), 300u);
    EXPECT_EQ(r.string(), "日本");
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.failed());
    // Reading past the end fails once and stays failed, returning zeros.
    EXPECT_EQ(r.u32(), 0u);
    EXPECT_TRUE(r.failed());
    std::string first = r.error();
    EXPECT_NE(first.find("truncated"), std::string::npos);
    EXPECT_EQ(r.u8(), 0);
    EXPECT_EQ(r.error(), first);

    const uint8_t lying[] = {0x05, 'a', 'b'};  // a string that claims five bytes
    ByteReader s(lying);
    EXPECT_EQ(s.string(), "");
    EXPECT_TRUE(s.failed());
    // The fifth byte still has its continuation bit set, and a length may take at most five bytes.
    const uint8_t endless[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    ByteReader e(endless);
    e.length7();
    EXPECT_TRUE(e.failed());
    // Four groups of seven one-bits and 0x07 make 31 one-bits, the largest length accepted.
    const uint8_t big[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x07};
    ByteReader b(big);
    EXPECT_EQ(b.length7(), 0x7FFFFFFFu);
    ByteReader limited(big);
    // The argument is an upper bound on the length: a well-formed value above it also fails the
    // reader.
    limited.length7(100);
    EXPECT_TRUE(limited.failed());
    ByteReader seek(big);
    seek.seek(6);
    EXPECT_TRUE(seek.failed());
}

}  // namespace
}  // namespace Braxo
