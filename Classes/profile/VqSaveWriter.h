#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Writes whole profiles on a thread of its own, one after another in the order handed over, each
// through the save's own storage (a temporary file that reaches the disk, then renamed over the
// old one), so that the frame that hands the bytes over goes on at once. The thread starts with the
// first write. Owns its thread and the bytes not yet written; waits for them when destroyed.
class VqSaveWriter {
public:
    using Write = std::function<bool(const std::string& path, const std::vector<uint8_t>& bytes)>;

    explicit VqSaveWriter(Write write);
    ~VqSaveWriter();
    VqSaveWriter(const VqSaveWriter&) = delete;
    VqSaveWriter& operator=(const VqSaveWriter&) = delete;

    void submit(std::string path, std::vector<uint8_t> bytes);
    bool busy() const;         // a write is waiting or under way
    void wait();               // until every write handed over has ended
    unsigned takeFailures();   // writes that failed since the last call (the old profile stayed)

private:
    void run();

    Write m_write;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<std::string, std::vector<uint8_t>>> m_queue;
    bool m_writing = false;
    unsigned m_failures = 0;
    bool m_stopping = false;
    std::thread m_thread;
};
