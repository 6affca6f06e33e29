#pragma once

#include <csignal>

#include <sys/resource.h>

// While it lives, the test process may write files of at most the given size: a write beyond it
// fails (EFBIG) the way a write to a full disk fails, without privileges or a real full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_earlier);
        // Ignored, the signal no longer ends the process and the write returns its error.
        m_earlierHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_earlier;
        lowered.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_earlier);
        std::signal(SIGXFSZ, m_earlierHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_earlier {};
    void (*m_earlierHandler)(int) = nullptr;
    bool m_set = false;
};
