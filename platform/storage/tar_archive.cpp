/*
 * Turns a list of named contents into the bytes of a tar archive and back, wholly in memory. Both
 * directions go block by block: a 512-byte header, then the content padded with zeros to the next
 * block edge. Writer and reader share the name check and the checksum, but differ on failure: the
 * writer skips an entry with a bad name, while the reader gives up the whole archive and returns
 * no entries.
 */
#include "platform/storage/tar_archive.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>

namespace tw {

namespace {

constexpr std::size_t kBlock = 512;
constexpr std::size_t kNameField = 100;

// Rounds up to whole blocks: 0 stays 0, 1 gives 512, 513 gives 1024.
std::size_t PaddedSize(std::size_t size) { return (size + kBlock - 1) / kBlock * kBlock; }

// Fills from the last digit backwards, so unused places on the left become '0': 0644 in a width of
// 8 is "0000644" and the NUL.
void PutOctal(char* field, std::size_t width, std::uint64_t value) {
    // width - 1 digits and a terminating NUL, as tar readers expect.
    for (std::size_t i = width - 1; i-- > 0;) {
        field[i] = static_cast<char>('0' + (value & 7));
        value >>= 3;
    }
    field[width - 1] = '\0';
}

std::optional<std::uint64_t> ReadOctal(const char* field, std::size_t width) {
    std::size_t i = 0;
    while (i < width && field[i] == ' ') ++i;
    std::uint64_t value = 0;
    bool digits = false;
    for (; i < width && field[i] >= '0' && field[i] <= '7'; ++i) {
        // One more digit multiplies by 8; a value above this bound would lose its top bits.
        if (value > (UINT64_MAX >> 3)) return std::nullopt;
        value = value * 8 + static_cast<std::uint64_t>(field[i] - '0');
        digits = true;
    }
    for (; i < width; ++i) {
        if (field[i] != ' ' && field[i] != '\0') return std::nullopt;
    }
    if (!digits) return std::nullopt;
    return value;
}

// The checksum's own eight bytes count as spaces, so the sum is the same before and after it is
// stored.
unsigned HeaderChecksum(const char* header) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
        const bool inChecksumField = i >= 148 && i < 156;
        sum += inChecksumField ? ' ' : static_cast<unsigned char>(header[i]);
    }
    return sum;
}

bool AllZero(std::string_view block) {
    return std::all_of(block.begin(), block.end(), [](char c) { return c == '\0'; });
}

// The name is copied unchecked, so the caller must have passed it through IsSafeArchiveName. A
// name of exactly 100 bytes fills its field and has no NUL after it.
std::string HeaderFor(const ArchiveEntry& entry) {
    std::string header(kBlock, '\0');
    std::memcpy(header.data(), entry.name.data(), entry.name.size());
    PutOctal(header.data() + 100, 8, 0644);
    PutOctal(header.data() + 108, 8, 0);
    PutOctal(header.data() + 116, 8, 0);
    PutOctal(header.data() + 124, 12, entry.content.size());
    PutOctal(header.data() + 136, 12, 0);
    header[156] = '0';
    std::memcpy(header.data() + 257, "ustar", 6);
    std::memcpy(header.data() + 263, "00", 2);
    // Must come after every other field, since the sum covers them. Width 7 gives six digits and a
    // NUL, enough for the largest sum (512 * 255); the space then fills the eighth byte.
    PutOctal(header.data() + 148, 7, HeaderChecksum(header.data()));
    header[155] = ' ';
    return header;
}

}  // namespace

bool IsSafeArchiveName(std::string_view name) {
    if (name.empty() || name.size() > kNameField || name.front() == '/' || name.back() == '/') return false;
    for (const char c : name) {
        // The cast keeps bytes from 0x80 up, as in UTF-8 names, from comparing as negative and
        // being refused.
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string WriteTarArchive(const std::vector<ArchiveEntry>& entries) {
    std::string out;
    for (const ArchiveEntry& entry : entries) {
        if (!IsSafeArchiveName(entry.name)) continue;
        out += HeaderFor(entry);
        out += entry.content;
        out.append(PaddedSize(entry.content.size()) - entry.content.size(), '\0');
    }
    out.append(2 * kBlock, '\0');
    return out;
}

std::optional<std::vector<ArchiveEntry>> ReadTarArchive(std::string_view bytes, std::string& error,
                                                        const ArchiveLimits& limits) {
    std::vector<ArchiveEntry> entries;
    std::set<std::string, std::less<>> names;
    std::size_t total = 0;
    std::size_t at = 0;
    while (true) {
        // `at` never passes the end, so the subtraction cannot wrap.
        if (bytes.size() - at < kBlock) {
            error = "the file ends in the middle of an entry";
            return std::nullopt;
        }
        const std::string_view header = bytes.substr(at, kBlock);
        if (AllZero(header)) break;  // the end marker
        const auto checksum = ReadOctal(header.data() + 148, 8);
        if (!checksum || *checksum != HeaderChecksum(header.data())) {
            error = "an entry's header is damaged";
            return std::nullopt;
        }
        const char type = header[156];
        const std::string name(header.data(), strnlen(header.data(), kNameField));
        if (type != '0' && type != '\0') {
            error = "\"" + name + "\" is not a plain file";
            return std::nullopt;
        }
        const bool hasPrefix = header.substr(257, 5) == "ustar" && header[345] != '\0';
        if (hasPrefix || !IsSafeArchiveName(name)) {
            error = "an entry's name leaves the progress folder";
            return std::nullopt;
        }
        if (!names.insert(name).second) {
            error = "\"" + name + "\" is in the file twice";
            return std::nullopt;
        }
        const auto size = ReadOctal(header.data() + 124, 12);
        if (!size) {
            error = "\"" + name + "\" has no size";
            return std::nullopt;
        }
        // `total` never exceeds its limit, so the subtraction cannot wrap: with a limit of 1000
        // and 600 used, a size of 401 is refused. Adding first could overflow on a huge size.
        if (entries.size() >= limits.maxEntries || *size > limits.maxTotalBytes - total) {
            error = "the file holds more than a game's progress";
            return std::nullopt;
        }
        at += kBlock;
        // The padding must be there too: one byte of content needs a full block.
        if (bytes.size() - at < PaddedSize(*size)) {
            error = "the file ends in the middle of \"" + name + "\"";
            return std::nullopt;
        }
        entries.push_back({name, std::string(bytes.substr(at, *size))});
        total += *size;
        at += PaddedSize(*size);
    }
    return entries;
}

}  // namespace tw
