// The archive the progress travels in: what is written reads back, and an outside file that is
// damaged, truncated, too large or that names a place outside its folder is refused.
#include "platform/storage/tar_archive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace tw {
namespace {

// The second file's 700 bytes fill one 512-byte block and part of another, so reading back also
// covers the padding. The first entry's header is the one the refusal cases alter.
const std::vector<ArchiveEntry> kTwoFiles{{"data/SaveGame/savegame.save", "{\"coinAmmount\": 5}"},
                                          {"config/prefs.json", std::string(700, 'x')}};

TEST(TarArchive, WhatIsWrittenReadsBack) {
    std::string error;
    const auto back = ReadTarArchive(WriteTarArchive(kTwoFiles), error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->size(), 2u);
    for (std::size_t i = 0; i < kTwoFiles.size(); ++i) {
        EXPECT_EQ((*back)[i].name, kTwoFiles[i].name);
        EXPECT_EQ((*back)[i].content, kTwoFiles[i].content);
    }
}

// A header block with its checksum made right after the change, so only the change is refused.
std::string WithHeader(std::string archive, std::size_t at, std::string_view bytes) {
    // Only the given bytes change and the archive does not grow, so `at` plus their length must
    // stay inside it. A shorter name needs its own "\0", or the rest of the old name would still
    // follow it.
    std::memcpy(archive.data() + at, bytes.data(), bytes.size());
    unsigned sum = 0;
    // The checksum covers the 512-byte header as unsigned bytes, with its own field, bytes 148 to
    // 155, counted as spaces.
    for (std::size_t i = 0; i < 512; ++i) sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(archive[i]);
    char field[8];
    // Six octal digits are enough: 512 * 255 = 130560 is 377000 in octal. With the final NUL that
    // makes the 7 bytes copied.
    std::snprintf(field, sizeof field, "%06o", sum);
    std::memcpy(archive.data() + 148, field, 7);
    return archive;
}

TEST(TarArchive, RefusesHostileArchives) {
    const std::string good = WriteTarArchive(kTwoFiles);
    std::string badChecksum = good;
    // Changed without WithHeader, so the stored checksum no longer matches.
    badChecksum[0] = 'X';
    // Offsets are those of the tar header: name at 0, size at 124, type at 156, name prefix at
    // 345. The cut at 512 + 100 keeps all 18 bytes of the first file but not its whole block, and
    // is still refused. The size case uses nines because the field is octal. The last case shows
    // that the writer accepts a repeated name; the reader refuses it.
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"empty", "", "ends in the middle"},
        {"cut inside a file", good.substr(0, 512 + 100), "ends in the middle of \"data/SaveGame/savegame.save\""},
        {"cut before the end marker", good.substr(0, good.size() - 1024), "ends in the middle"},
        {"a damaged header", badChecksum, "header is damaged"},
        {"a symbolic link", WithHeader(good, 156, "2"), "not a plain file"},
        {"a hard link", WithHeader(good, 156, "1"), "not a plain file"},
        {"a folder", WithHeader(good, 156, "5"), "not a plain file"},
        {"a device", WithHeader(good, 156, "3"), "not a plain file"},
        {"a name going up", WithHeader(good, 0, std::string("../../etc/x\0", 12)), "leaves the progress folder"},
        {"an absolute name", WithHeader(good, 0, std::string("/etc/passwd\0", 12)), "leaves the progress folder"},
        {"a name with an empty part", WithHeader(good, 0, std::string("data//x\0", 8)), "leaves the progress folder"},
        {"a name prefix", WithHeader(good, 345, "/etc"), "leaves the progress folder"},
        {"a size that is no number", WithHeader(good, 124, "99999999999"), "has no size"},
        {"the same name twice", WriteTarArchive({kTwoFiles[0], kTwoFiles[0]}), "twice"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadTarArchive(c.bytes, error)) << c.what;
        // Matching the message proves the archive was refused for the intended reason, not for
        // some other damage.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(TarArchive, RefusesMoreThanItsLimits) {
    const std::string archive = WriteTarArchive(kTwoFiles);
    // Each pair breaks one limit: two files against 1, then a 700-byte file against 500 bytes.
    for (const ArchiveLimits limits : {ArchiveLimits{1, 1u << 20}, ArchiveLimits{100, 500}}) {
        std::string error;
        EXPECT_FALSE(ReadTarArchive(archive, error, limits));
        EXPECT_NE(error.find("more than a game's progress"), std::string::npos) << error;
    }
}

TEST(TarArchive, SafeNames) {
    for (const char* name : {"data/SaveGame/baby.save", "config/prefs.json", "a"}) EXPECT_TRUE(IsSafeArchiveName(name));
    for (const char* name : {"", "/a", "a/", "a/../b", "./a", "a\\b", "a\nb", "..", "a//b"})
        EXPECT_FALSE(IsSafeArchiveName(name)) << name;
    // A tar header's name field holds 100 bytes, so 101 is the first length that cannot fit.
    EXPECT_FALSE(IsSafeArchiveName(std::string(101, 'a')));
}

}  // namespace
}  // namespace tw
