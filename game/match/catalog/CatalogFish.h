#pragma once
// A species of the live fish catalog, held by its id rather than as a copy of its entry: what
// it reads is always the catalog's current record (its caught flag included), and it reads as
// empty when the catalog has no such species.

class Fish;

class CatalogFish {
 public:
  CatalogFish() = default;
  explicit CatalogFish(int id) : id_(id) {}

  int id() const { return id_; }
  // The catalog's entry, or null when there is no catalog or no such species.
  Fish* get() const;

  explicit operator bool() const { return get() != nullptr; }
  Fish* operator->() const { return get(); }

 private:
  int id_ = -1;
};
