// DownloadFile: one transfer over libcurl. Only http and https are spoken,
// redirects included; certificates are always checked; a status of 400 and
// above is a failure, never content; a transfer cut short fails and leaves
// no partial file. Received data is handed on in BufferSize pieces, one
// progress event each, plus one for the final empty read. Every transfer
// has a time limit, and the updater's own transfers a limit on bytes.
#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "common/core/Rounding.h"
#include "common/core/Text.h"
#include "updater/core/FileUpdater.h"

namespace pc::updater {
namespace {

// Bytes the transfer library may hand over at once: with its default of
// 16 KiB a large download costs a receive and a callback every 16 KiB.
// Progress events still come one per BufferSize piece.
constexpr long kReceiveBufferBytes = 256 * 1024;

// The target file's write buffer: pieces of a few KiB each would
// otherwise cost a write of their own.
constexpr size_t kWriteBufferBytes = 1024 * 1024;

bool curlReady() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

std::string errorText(long number, std::string_view text) {
  return "Error " + std::to_string(number) + ": " + std::string(text::trim(text));
}

// "5 seconds", "300 milliseconds".
std::string durationText(int32_t milliseconds) {
  if (milliseconds % 1000 == 0) return std::to_string(milliseconds / 1000) + " seconds";
  return std::to_string(milliseconds) + " milliseconds";
}

}  // namespace

// The state of one DownloadFile call, shared with curl's callbacks.
class Transfer {
 public:
  Transfer(FileUpdater& owner, std::string& target, const std::string& tag, bool showProgress,
           int32_t estK, size_t maxBytes)
      : owner_(owner), target_(target), fileMode_(!target.empty()), tag_(tag),
        showProgress_(showProgress), estK_(estK),
        pieceSize_(owner.bufferSize_ > 0 ? static_cast<size_t>(owner.bufferSize_) : 0),
        maxBytes_(maxBytes) {}
  ~Transfer() { closeFile(); }

  Enum_DownloadResults run(const std::string& url) {
    owner_.boundHit_ = false;
    if (!curlReady()) return failed(DLR_FailedInternetOpen, errorText(CURLE_FAILED_INIT, "curl"));
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return failed(DLR_FailedInternetOpen, errorText(CURLE_FAILED_INIT, "curl"));
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Cache-Control: no-cache"), curl_slist_free_all);
    char detail[CURL_ERROR_SIZE] = "";
    CURL* h = curl.get();
    const TransferLimits& limits = owner_.limits_;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_USERAGENT, owner_.agentName_.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectTimeoutSeconds));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.lowSpeedBytes));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedSeconds));
    if (limits.totalMilliseconds > 0)
      curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalMilliseconds));
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Transfer::onData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);

    const auto started = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(h);
    if (stop_ != DLR_Okay) return failed(stop_, stopText_);
    if (code == CURLE_OPERATION_TIMEDOUT) {
      // Too slow or too long: either way a limit stopped it.
      owner_.boundHit_ = true;
      // The transfer library counts whole milliseconds from a moment of its
      // own: a little slack tells its overall limit from its others.
      const auto took = std::chrono::steady_clock::now() - started + std::chrono::milliseconds(50);
      if (limits.totalMilliseconds > 0 && took >= std::chrono::milliseconds(limits.totalMilliseconds))
        return failed(receiving_ ? DLR_FailedInternetRead : DLR_FailedURLOpen,
                      errorText(code, "the transfer took longer than the " +
                                          durationText(limits.totalMilliseconds) + " allowed"));
    }
    if (code != CURLE_OK && !endOfData_) {
      if (code == CURLE_HTTP_RETURNED_ERROR) return failed(DLR_FailedURLOpen, errorText(status_, reason_));
      const std::string text = *detail ? detail : curl_easy_strerror(code);
      return failed(receiving_ ? DLR_FailedInternetRead : DLR_FailedURLOpen, errorText(code, text));
    }
    // The end of the data: what is still held, then the final empty read.
    if (!endOfData_ && !pending_.empty()) {
      const std::string rest = std::move(pending_);
      if (!deliver(rest.data(), rest.size())) return failed(stop_, stopText_);
    }
    if (!openFile()) return failed(stop_, stopText_);
    if (!deliver(nullptr, 0)) return failed(stop_, stopText_);
    if (!closeFile()) return failed(DLR_FailedFileWrite, stopText_);
    return DLR_Okay;
  }

 private:
  // Each header line; the blank line after a 2xx status starts the body.
  static size_t onHeader(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::string_view line(data, size * count);
    if (line.substr(0, 5) == "HTTP/") {
      // "HTTP/1.1 404 Not Found": the status and its reason.
      const size_t first = line.find(' ');
      const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
      t.status_ = first == std::string_view::npos ? 0 : std::atol(std::string(line.substr(first + 1, 3)).c_str());
      t.reason_ = second == std::string_view::npos ? std::string() : std::string(text::trim(line.substr(second + 1)));
      while (!t.reason_.empty() && (t.reason_.back() == '\r' || t.reason_.back() == '\n'))
        t.reason_.pop_back();
    } else if ((line == "\r\n" || line == "\n") && t.status_ >= 200 && t.status_ < 300) {
      t.receiving_ = true;
      if (!t.openFile()) return 0;
    }
    return size * count;
  }

  // Body bytes as they arrive, cut into pieces of the buffer size.
  static size_t onData(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    try {
      return t.take(data, size * count);
    } catch (const std::exception& e) {
      t.stop_ = DLR_FailedInternetRead;
      t.stopText_ = errorText(0, e.what());
      return 0;
    }
  }

  size_t take(char* data, size_t n) {
    receiving_ = true;
    received_ += n;
    if (received_ > maxBytes_) {
      owner_.boundHit_ = true;
      stop_ = DLR_FailedInternetRead;
      stopText_ = errorText(CURLE_FILESIZE_EXCEEDED, "the server sent more than the " +
                                                         std::to_string(maxBytes_) +
                                                         " bytes this transfer may have");
      return 0;
    }
    if (!openFile()) return 0;
    if (pieceSize_ == 0) {
      // A buffer of no bytes reads nothing: the data end at once.
      endOfData_ = true;
      return 0;
    }
    size_t used = 0;
    if (!pending_.empty()) {
      used = std::min(n, pieceSize_ - pending_.size());
      pending_.append(data, used);
      if (pending_.size() < pieceSize_) return n;
      const bool delivered = deliver(pending_.data(), pending_.size());
      pending_.clear();
      if (!delivered) return 0;
    }
    while (n - used >= pieceSize_) {
      if (!deliver(data + used, pieceSize_)) return 0;
      used += pieceSize_;
    }
    pending_.append(data + used, n - used);
    return n;
  }

  // One piece of the transfer: stores the bytes, then raises the
  // progress event. False when the transfer must stop (stop_ says why).
  // Nothing may be thrown through the transfer library: an error here (the
  // host's handler's included) ends the transfer as a failed read.
  bool deliver(const char* bytes, size_t n) {
    try {
      if (n > 0) {
        kRead_ += static_cast<double>(n) / 1024.0;
        if (fileMode_) {
          if (std::fwrite(bytes, 1, n, file_) != n) return stop(DLR_FailedFileWrite, errno);
        } else {
          target_.append(bytes, n);
        }
      }
      if (!showProgress_) return true;
      bool cancel = false;
      owner_.raiseDownloadProgress(tag_, static_cast<int32_t>(roundToInteger(kRead_)), estK_, cancel);
      if (cancel) {
        stop_ = DLR_UserAbort;
        return false;
      }
      return true;
    } catch (const std::exception& e) {
      stop_ = DLR_FailedInternetRead;
      stopText_ = errorText(0, e.what());
      return false;
    }
  }

  bool openFile() {
    if (!fileMode_ || file_) return true;
    file_ = std::fopen(target_.c_str(), "wb");
    opened_ = file_ != nullptr;
    if (!file_) return stop(DLR_FailedFileOpen, errno);
    // The buffer must be given: the C library takes the size of a buffer
    // it makes itself from the file system. Without one the stream writes
    // as it goes: slower, no worse.
    // Called from the transfer library too, so nothing may be thrown.
    writeBuffer_.reset(new (std::nothrow) char[kWriteBufferBytes]);
    if (writeBuffer_) std::setvbuf(file_, writeBuffer_.get(), _IOFBF, kWriteBufferBytes);
    return true;
  }

  bool closeFile() {
    if (!file_) return true;
    const bool ok = std::fclose(file_) == 0;
    if (!ok) stopText_ = errorText(errno, std::strerror(errno));
    file_ = nullptr;
    return ok;
  }

  bool stop(Enum_DownloadResults why, int number) {
    stop_ = why;
    stopText_ = errorText(number, std::strerror(number));
    return false;
  }

  // A transfer that fails after it began to write leaves no file behind: a
  // partial file is worse than none. A file it never opened is not its own.
  // A text cut short by a limit is dropped too: it may be huge, and half
  // a text is no text to show.
  Enum_DownloadResults failed(Enum_DownloadResults result, const std::string& text) {
    if (result != DLR_UserAbort && !text.empty()) owner_.lastError_ = text;
    closeFile();
    if (opened_) owner_.fileUtil_.DeleteFile(target_);
    if (!fileMode_ && owner_.boundHit_) std::string().swap(target_);
    return result;
  }

  FileUpdater& owner_;
  std::string& target_;              // the file name, or the text that receives the content
  const bool fileMode_;              // true: target_ names a file
  const std::string& tag_;           // passed to every progress event
  const bool showProgress_;          // raise DownloadProgress
  const int32_t estK_;               // passed to every progress event
  const size_t pieceSize_;           // bytes per read; 0 reads nothing
  const size_t maxBytes_;            // the most bytes the transfer may receive
  size_t received_ = 0;              // bytes received so far
  std::FILE* file_ = nullptr;        // the open target file
  std::unique_ptr<char[]> writeBuffer_;  // its stream's buffer, outliving the stream
  bool opened_ = false;              // this transfer opened (and emptied) the target file
  std::string pending_;              // received bytes short of a whole piece
  double kRead_ = 0;                 // kilobytes received so far
  long status_ = 0;                  // status of the last response
  std::string reason_;               // its reason text
  bool receiving_ = false;           // the body has begun: a failure now is a read failure
  bool endOfData_ = false;           // a read returned nothing before the transfer ended
  Enum_DownloadResults stop_ = DLR_Okay;  // why a callback stopped the transfer
  std::string stopText_;             // the system's text for that
};

Enum_DownloadResults FileUpdater::DownloadFile(const std::string& vsSourceURL,
                                               std::string& rsDestFileOrBuffer,
                                               const std::string& FileNameTag, bool vbShowProgress,
                                               int32_t EstSizeInK) {
  return fetch(vsSourceURL, rsDestFileOrBuffer, FileNameTag, vbShowProgress, EstSizeInK, SIZE_MAX);
}

Enum_DownloadResults FileUpdater::fetch(const std::string& url, std::string& target,
                                        const std::string& tag, bool showProgress, int32_t estK,
                                        size_t maxBytes) {
  Transfer transfer(*this, target, tag, showProgress, estK, maxBytes);
  return transfer.run(url);
}

}  // namespace pc::updater
