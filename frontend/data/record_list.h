// The list that every database is made of: records in file order, sized once and never freed.
#pragma once

#include <algorithm>

#include "engine/debug/assert.h"

namespace Frontend {

template <class Record>
class RecordList {
 public:
  int Num() const { return m_num; }
  // Null outside the list.
  const Record* operator[](int index) const {
    return index >= 0 && index < m_num ? m_records[index] : nullptr;
  }
  const Record* const* begin() const { return m_records; }
  const Record* const* end() const { return m_records + m_num; }

  // -1 when the record is not in the list.
  int IndexOf(const Record& record) const {
    const auto found = std::find(begin(), end(), &record);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  bool Contains(const Record& record) const { return IndexOf(record) >= 0; }

  // The first record that passes the test, or null.
  template <class Test>
  const Record* Find(Test test) const {
    const auto found = std::find_if(begin(), end(), [&](const Record* r) { return test(*r); });
    return found == end() ? nullptr : *found;
  }

  // Takes room for `capacity` records from the active heap.
  void Reserve(int capacity) {
    m_records = capacity > 0 ? new const Record*[capacity] : nullptr;
    m_capacity = m_records ? capacity : 0;
    m_num = 0;
  }
  // A null record, which is an entry that could not be read, is left out.
  void Append(const Record* record) {
    if (record && QOR_ASSERT_TEXT(m_num < m_capacity, "m_num < MAX")) m_records[m_num++] = record;
  }

 private:
  const Record** m_records = nullptr;
  int m_capacity = 0;
  int m_num = 0;
};

}  // namespace Frontend
