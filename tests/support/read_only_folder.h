// A folder that nobody, root included, can create files in: its write bits
// off, and for root the file system's immutable flag too, which is taken off
// again at the end.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder)
    {
        std::filesystem::permissions(folder, std::filesystem::perms(0555));
        if (::geteuid() == 0) {
            fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
                flags |= FS_IMMUTABLE_FL;
                immutable_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
            }
        }
    }
    ~ReadOnlyFolder()
    {
        if (immutable_) {
            int flags = 0;
            ::ioctl(fd_, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
        std::filesystem::permissions(folder_, std::filesystem::perms(0755));
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when the system cannot keep root out (a file system without the
    // immutable flag).
    bool Holds() const { return ::geteuid() != 0 || immutable_; }

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    bool immutable_ = false;
};
