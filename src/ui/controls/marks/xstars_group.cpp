/*
 * Shows a number of stars at places laid out beforehand, one list of places for each number. Every
 * refresh returns the shown stars to a pool and takes them out again, so the template is copied
 * only when the pool runs dry.
 */
#include "ui/controls/marks/xstars_group.h"

#include "engine/base/error.h"

namespace waystone {

void XStarsGroup::OnStart() {
  if (m_template) m_template->SetActive(false);
  SetEmpty(false);
  Refersh(m_StarNum);
}

void XStarsGroup::set_starNum(int value) {
  m_StarNum = value;
  Refersh(value);
}

void XStarsGroup::Clear() {
  for (const Handle<SceneObject>& star : items) {
    if (!star) continue;
    star->SetActive(false);
    objPools.push_back(star);
  }
  items.clear();
}

void XStarsGroup::Refersh(int num) {
  Clear();
  // With five lists, 3 uses points[2], while 0 or 6 shows the empty background.
  if (num <= 0 || Count(points) < num) return SetEmpty(true);
  SetEmpty(false);
  for (const Handle<RectTransform>& place : points[num - 1].Array) {
    if (!place) continue;
    SceneObject& star = TakeStar();
    // Pooled stars were switched off by Clear, and the template itself is hidden at start.
    star.SetActive(true);
    if (RectTransform* rect = star.transform().asRect())
      rect->set_anchoredPosition(place->anchoredPosition());
    star.transform().set_localRotation(place->localRotation());
    items.push_back(star);
  }
}

SceneObject& XStarsGroup::TakeStar() {
  while (!objPools.empty()) {
    const Handle<SceneObject> pooled = objPools.front();
    objPools.erase(objPools.begin());
    // Stars destroyed while pooled are dropped here and the search goes on.
    if (pooled) return *pooled;
  }
  if (!m_template) throw Error("XStarsGroup '{0}' has no star template", sceneObject().name());
  return SceneObject::Instantiate(*m_template, &transform());
}

void XStarsGroup::SetEmpty(bool empty) const {
  if (emptyBg) emptyBg->SetActive(empty);
}

}  // namespace waystone
