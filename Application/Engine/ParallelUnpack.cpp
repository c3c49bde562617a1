/*
 * Decodes admitted archive entries on at most four worker threads, and each job streams one entry
 * into its own staged file. admit() opens the file on the caller's thread, then blocks until the
 * job fits both the worker limit and the memory budget, and queues it. Workers decode, sync and
 * close outside the lock, then give the budget back. finish() waits for all jobs, joins the
 * workers and commits the files in admission order. m_mutex guards every counter and queue, and
 * m_wake signals their changes.
 */
#include "Application/Engine/ParallelUnpack.h"

#include <algorithm>

namespace {

int workerCount()
{
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency returns 0 when the count is unknown; the clamp turns that into one
    // worker and caps an 8-core machine at 4.
    return static_cast<int>(std::clamp(cores, 1u, 4u));
}

} // namespace

CParallelUnpack::CParallelUnpack(std::shared_ptr<const CSevenZipArchive> archive, uint64_t budget)
    : m_pArchive(std::move(archive))
    , m_nBudget(budget)
    , m_nWorkers(workerCount())
{}

CParallelUnpack::~CParallelUnpack()
{
    stopWorkers();
}

uint64_t CParallelUnpack::budgetFor(const CSevenZipArchive& archive, const std::vector<size_t>& entries)
{
    // A decoder never takes much more than its entry, so the largest entry
    // fits; smaller ones share what remains.
    uint64_t largest = 0;
    for (const size_t entry : entries) {
        if (entry < archive.entries().size())
            largest = std::max(largest, archive.entries()[entry].size);
        largest = std::max(largest, archive.decodeCost(entry));
    }
    return largest + kBudgetReserve;
}

void CParallelUnpack::admit(size_t entry, const QString& root, const QString& target, SafeWrite::policy_t policy)
{
    auto job = std::make_unique<job_t>();
    job->entry = entry;
    job->file = std::make_unique<SafeWrite::CSafeFile>(root, target, policy);
    job->outcome.target = target;
    // Folders are made one file at a time, in order, by the caller.
    if (!job->file->open()) {
        job->outcome.error = job->file->error();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
        return;
    }
    job->outcome.opened = true;
    if (m_pArchive && entry < m_pArchive->entries().size()) {
        job->size = m_pArchive->entries()[entry].size;
        job->cost = m_pArchive->decodeCost(entry);
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    // A job is admitted when nothing runs, even if its cost alone exceeds the budget, so an
    // oversized entry never waits forever. Otherwise it needs a free worker and room in the
    // budget.
    m_wake.wait(lock, [&] {
        return m_nRunning == 0 || (m_nRunning < m_nWorkers && m_nCostInFlight + job->cost <= m_nBudget);
    });
    ++m_nRunning;
    m_nCostInFlight += job->cost;
    m_nBytesInFlight += job->size;
    m_pending.push_back(job.get());
    m_jobs.push_back(std::move(job));
    // Threads start lazily: one more only while there are fewer threads than both the worker limit
    // and the jobs in flight.
    if (static_cast<int>(m_threads.size()) < m_nWorkers && static_cast<int>(m_threads.size()) < m_nRunning)
        m_threads.emplace_back(&CParallelUnpack::work, this);
    m_wake.notify_all();
}

uint64_t CParallelUnpack::bytesInFlight() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nBytesInFlight;
}

void CParallelUnpack::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_bStop || !m_pending.empty(); });
        if (m_pending.empty())
            return;  // stopping, nothing left
        // The pointer stays valid after the lock is dropped, because m_jobs owns the job until
        // finish() clears it, and that happens only after every worker is joined.
        job_t& job = *m_pending.front();
        m_pending.pop_front();
        lock.unlock();
        run(job);
        lock.lock();
        --m_nRunning;
        m_nCostInFlight -= job.cost;
        m_nBytesInFlight -= job.size;
        m_wake.notify_all();
    }
}

void CParallelUnpack::run(job_t& job) const
{
    SafeWrite::CSafeFile& file = *job.file;
    bool writeFailed = false;
    job.outcome.decoded = m_pArchive && m_pArchive->decode(job.entry, [&](const unsigned char* data, size_t size) {
        writeFailed = !file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        return !writeFailed;
    });
    if (writeFailed)
        job.outcome.decoded = false;
    // A decoded file waits for its commit closed, its bytes on the disk (so
    // that the rename never shows it half written; each worker waits for
    // its own file only); a failed one goes at once.
    if (!job.outcome.decoded || !file.sync() || !file.close()) {
        // A decode failure that is not a write failure leaves error 0, since no file step failed.
        job.outcome.error = writeFailed || job.outcome.decoded ? file.error() : 0;
        file.cancel();
    }
}

std::vector<unpackOutcome_t> CParallelUnpack::finish()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [&] { return m_nRunning == 0; });
    }
    stopWorkers();
    std::vector<unpackOutcome_t> outcomes;
    for (const auto& job : m_jobs) {
        unpackOutcome_t outcome = job->outcome;
        if (outcome.decoded && outcome.error == 0) {
            outcome.written = job->file->commit();
            if (!outcome.written)
                outcome.error = job->file->error();
        }
        job->file->cancel();
        outcomes.push_back(outcome);
    }
    m_jobs.clear();
    return outcomes;
}

void CParallelUnpack::stopWorkers()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Clearing the flag lets a later admit() start fresh workers, so one object can take another
    // batch after finish().
    m_bStop = false;
}
