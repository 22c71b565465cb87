// The writer thread: writes run one after another in the order asked, their outcomes come
// back to the main thread in that order, and nothing asked for is lost when it ends.
#include "platform/storage/file_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/files.h"
#include "support/temp_app.h"

namespace tw {
namespace {

TEST(FileWriter, WritesRunInTheOrderAskedOffTheCallersThread) {
    for (const bool onThread : {true, false}) {
        SCOPED_TRACE(onThread ? "on its thread" : "within the call");
        FileWriter writer(onThread);
        std::vector<int> ran, delivered;
        std::vector<std::thread::id> threads;
        for (int i = 0; i < 200; ++i)
            writer.Post(
                [&, i](FileWriter::Report& report) {
                    if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    ran.push_back(i);  // one job at a time: no lock needed
                    threads.push_back(std::this_thread::get_id());
                    report.Info("wrote " + std::to_string(i));
                },
                [&, i](const FileWriter::Report& report) {
                    EXPECT_EQ(report.lines.front().second, "wrote " + std::to_string(i));
                    delivered.push_back(i);
                });
        writer.Flush();
        ASSERT_EQ(ran.size(), 200u);
        for (int i = 0; i < 200; ++i) EXPECT_EQ(ran[i], i);
        EXPECT_EQ(delivered, ran);
        EXPECT_EQ(threads.front() != std::this_thread::get_id(), onThread);
    }
}

TEST(FileWriter, EndingWaitsForEveryWriteAsked) {
    testing::TempFolder folder;
    {
        FileWriter writer;
        for (int i = 0; i < 20; ++i)
            writer.Post([&, i](FileWriter::Report&) {
                WriteFileAtomic(folder.path() / "save.txt", "version " + std::to_string(i));
            });
    }
    EXPECT_EQ(ReadFileText(folder.path() / "save.txt").value_or(""), "version 19");
}

}  // namespace
}  // namespace tw
