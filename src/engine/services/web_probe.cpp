/*
 * Fetches a page on a thread of its own and reports the size of the first chunk, which is enough
 * to show that the address answers. The worker reads the probe's flag through a pointer, and the
 * probe keeps a share of each unfinished result, so its end waits for the workers while the flag
 * still exists.
 */
#include "engine/services/web_probe.h"

#include <curl/curl.h>

namespace wf {
namespace {

/// The first bytes prove the connection, so this ends the transfer by taking none of them.
std::size_t countBytes(char*, std::size_t size, std::size_t count, void* total) {
  *static_cast<std::size_t*>(total) += size * count;
  return 0;
}

int isCalledOff(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<std::atomic<bool>*>(flag);
}

std::size_t fetch(const std::string& address, float timeoutSeconds, std::atomic<bool>* calledOff) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(),
                                                                  &curl_easy_cleanup);
  CURL* curl = owner.get();
  std::size_t bytes = 0;
  if (!curl) return bytes;
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::lround(timeoutSeconds * 1000));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, countBytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &bytes);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, isCalledOff);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, calledOff);
  // The code returned here cannot tell success, since countBytes taking 0 bytes makes curl report
  // a write error.
  curl_easy_perform(curl);
  return bytes;
}

}  // namespace

bool ProbeRequest::done() const {
  return bytes_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

ProbeRequest WebProbe::send(std::string_view address) {
  if (!reachNetwork) {
    std::promise<std::size_t> offline;
    offline.set_value(0);
    return ProbeRequest(offline.get_future());
  }
  // Dropping the last share of a std::async result blocks until its thread ends, so just the
  // finished requests are let go.
  std::erase_if(underWay_, std::mem_fn(&ProbeRequest::done));
  return underWay_.emplace_back(
      std::async(std::launch::async, fetch, std::string(address), timeoutSeconds, &calledOff_));
}

}  // namespace wf
