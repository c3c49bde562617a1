#pragma once
// Extracts many payload entries at once: worker threads (at most the cores,
// at most 4) take the entries in the order they are admitted, as long as the
// memory their decoders need stays within a budget, and stream each one into
// a temporary file beside its target, CRC checked, and puts it on the disk.
// finish() waits for them and renames the files into place in admission
// order, so every file is whole or absent, also after a power loss. All
// decisions (which entry, disk space, when to stop) stay with the caller.

#include "Shared/SafeWrite.h"
#include "Application/Engine/SevenZipArchive.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct unpackOutcome_t
{
    bool decoded = false;  // the entry's bytes arrived whole and CRC checked
    bool opened = false;   // its temporary file could be created
    bool written = false;  // the file is in place
    int error = 0;         // errno of the failed file step
    QString target;
};

class CParallelUnpack
{
public:
    // Room for the largest entry plus this much for the others in flight.
    static constexpr uint64_t kBudgetReserve = uint64_t(16) << 20;

    CParallelUnpack(std::shared_ptr<const CSevenZipArchive> archive, uint64_t budget);
    ~CParallelUnpack();
    CParallelUnpack(const CParallelUnpack&) = delete;
    CParallelUnpack& operator=(const CParallelUnpack&) = delete;

    // The budget for extracting these entries: the largest of them (or of
    // their decoders) plus the reserve.
    static uint64_t budgetFor(const CSevenZipArchive& archive, const std::vector<size_t>& entries);

    // Creates the temporary file of target below root (SafeWrite.h) here,
    // on the caller's thread, then hands entry to a worker once one is free
    // and the budget allows it.
    void admit(size_t entry, const QString& root, const QString& target, SafeWrite::policy_t policy);
    // Sizes of the admitted entries whose files are not written yet.
    uint64_t bytesInFlight() const;
    // Waits for every admitted entry and puts the files in place; one
    // outcome per admitted entry, in admission order.
    std::vector<unpackOutcome_t> finish();

private:
    struct job_t
    {
        size_t entry = 0;
        uint64_t size = 0;
        uint64_t cost = 0;
        std::unique_ptr<SafeWrite::CSafeFile> file;
        unpackOutcome_t outcome;
    };

    void work();
    void run(job_t& job) const;
    void stopWorkers();

    std::shared_ptr<const CSevenZipArchive> m_pArchive;
    const uint64_t m_nBudget;
    const int m_nWorkers;
    std::vector<std::thread> m_threads;
    std::vector<std::unique_ptr<job_t>> m_jobs;  // every admitted job, in order
    std::deque<job_t*> m_pending;                // admitted, no worker took it yet
    int m_nRunning = 0;                          // admitted and not done
    uint64_t m_nCostInFlight = 0;
    uint64_t m_nBytesInFlight = 0;
    bool m_bStop = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
};
