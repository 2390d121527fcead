/*
 * Hands jobs from the calling thread to one worker through a queue guarded by a mutex. A single
 * condition variable serves both directions: it wakes the worker for new jobs or stopping, and
 * wakes waiters when a job ends. Failures are only counted here, until the caller collects them.
 */
#include "profile/VqSaveWriter.h"

VqSaveWriter::VqSaveWriter(Write write) : m_write(std::move(write))
{
}

VqSaveWriter::~VqSaveWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void VqSaveWriter::submit(std::string path, std::vector<uint8_t> bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.emplace_back(std::move(path), std::move(bytes));
        if (!m_thread.joinable()) m_thread = std::thread(&VqSaveWriter::run, this);
    }
    m_changed.notify_all();
}

bool VqSaveWriter::busy() const
{
    // The worker takes a job off the queue before writing it, so an empty queue alone does not
    // mean idle.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writing || !m_queue.empty();
}

void VqSaveWriter::wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_writing && m_queue.empty(); });
}

unsigned VqSaveWriter::takeFailures()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const unsigned failures = m_failures;
    m_failures = 0;
    return failures;
}

void VqSaveWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // What was handed over is written before the thread ends, so that a game that quits
        // right after a victory still has it on the disk.
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) return;
        std::pair<std::string, std::vector<uint8_t>> job = std::move(m_queue.front());
        m_queue.pop_front();
        m_writing = true;
        // The lock is released during the write so that submit() and busy() need not wait for the
        // disk.
        lock.unlock();
        const bool written = m_write(job.first, job.second);
        lock.lock();
        if (!written) ++m_failures;
        m_writing = false;
        m_changed.notify_all();
    }
}
