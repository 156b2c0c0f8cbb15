// RC4, the envelope that carries its own key, and the enciphered sections of scripts and forms.
//
// An author marks a stretch with --ENBEG-- and --ENEND--; it ships as an envelope between --DEBEG-- and --DEEND--.
#pragma once

#include <string>
#include <string_view>

class ZRc4 {
public:
    /// Enciphers or deciphers in place. An empty key leaves the data as it is.
    static void Rc4Algorithm(const void* key, size_t keyLength, void* data, size_t dataLength);
    /// The same on a copy.
    static std::string Rc4(std::string_view key, std::string_view data);
    /// Between the two numbers, both included.
    static int GetRandom(int a, int b);

    /// The Base64 text of an envelope under a fresh random key.
    static std::string Encode(std::string_view plain);
    static std::string Encode(const void* data, size_t length)
    {
        return Encode({static_cast<const char*>(data), length});
    }
    /// Empty when the text is not a whole envelope.
    static std::string Decode(std::string_view text);
    static std::string Decode(const char* text, size_t length) { return Decode({text, length}); }

    /// Enciphers every marked stretch; empty when there is none.
    static std::string ParseDataEncode(std::string_view text);
    /// Deciphers every section and drops the author's marks; other text comes back as it is.
    static std::string ParseDataDecode(std::string_view text);
    static bool IsDataEncoded(std::string_view text);
    static bool IsDataEncoded(const char* data, size_t length) { return IsDataEncoded({data, length}); }
};
